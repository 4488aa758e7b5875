#pragma once

#include <map>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/vector/VectorSprite.h"
#include "farm/records/PriceUnit.h"
#include "framework/kernel/SingleDataAsset.h"

namespace JX::Items {

/// The currencies' icons in two sizes: small for counters and prices, middle for reward units.
class CurrencyLut : public FromBrel::Utils::SingleDataAsset<CurrencyLut> {
public:
    static void Describe(engine::Type<CurrencyLut>& type);

    using Sprite = engine::Asset<engine::VectorSprite>;

    // A currency without an icon of that size throws std::out_of_range naming it.
    const Sprite& GetSmallIcon(MyGame::Wallet::PriceType priceType) const;
    const Sprite& GetMiddleSizeIcon(MyGame::Wallet::PriceType priceType) const;

    void OnLoaded() override;

private:
    using IconMap = std::map<MyGame::Wallet::PriceType, Sprite>;
    const Sprite& Lookup(const IconMap& icons, MyGame::Wallet::PriceType priceType, const char* size) const;

    // Content keys both by the currency's name.
    std::map<std::string, Sprite> _smallSizeIconDic;
    std::map<std::string, Sprite> _middleSizeIcon;

    IconMap _small;
    IconMap _middle;
};

} // namespace JX::Items
