/*
 * Holds the currencies' icons under their content names and, once loading calls OnLoaded, rebuilds
 * them into two maps keyed by PriceType. Both getters read those maps through Lookup, so they find
 * nothing until OnLoaded has run.
 */
#include "shell/items/CurrencyLut.h"

#include <fmt/format.h>
#include <stdexcept>

#include "engine/core/Errors.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Registry.h"

namespace JX::Items {

using MyGame::Wallet::PriceType;

namespace {
std::map<PriceType, CurrencyLut::Sprite> ByType(const std::map<std::string, CurrencyLut::Sprite>& byName,
                                                const std::string& table, const char* field) {
    std::map<PriceType, CurrencyLut::Sprite> byType;
    for (const auto& [name, sprite] : byName) {
        // A key that matches no PriceType name stops the load with an error giving table, field
        // and key, so a misspelt currency shows up here and not later as a missing icon.
        const std::optional<PriceType> type = engine::EnumFromName<PriceType>(name);
        if (!type) throw engine::ContentError(fmt::format("{}: /{}/{}: not a currency", table, field, name));
        byType[*type] = sprite;
    }
    return byType;
}
} // namespace

void CurrencyLut::Describe(engine::Type<CurrencyLut>& type) {
    type.Base<engine::DataAsset>()
        .Field("_smallSizeIconDic", &CurrencyLut::_smallSizeIconDic)
        .Field("_middleSizeIcon", &CurrencyLut::_middleSizeIcon);
}

void CurrencyLut::OnLoaded() {
    _small = ByType(_smallSizeIconDic, ResourcePath(), "_smallSizeIconDic");
    _middle = ByType(_middleSizeIcon, ResourcePath(), "_middleSizeIcon");
}

const CurrencyLut::Sprite& CurrencyLut::GetSmallIcon(PriceType priceType) const {
    return Lookup(_small, priceType, "small");
}

const CurrencyLut::Sprite& CurrencyLut::GetMiddleSizeIcon(PriceType priceType) const {
    return Lookup(_middle, priceType, "middle-size");
}

// Returns a reference into the map, which stays valid until OnLoaded rebuilds that map.
const CurrencyLut::Sprite& CurrencyLut::Lookup(const IconMap& icons, PriceType priceType, const char* size) const {
    const auto found = icons.find(priceType);
    if (found == icons.end()) {
        // EnumToName can give null for a value without a name, and the message needs some text in
        // its place.
        const char* name = engine::EnumToName(priceType);
        throw std::out_of_range(
            fmt::format("{} has no {} icon for {}", ResourcePath(), size, name ? name : "an unknown currency"));
    }
    return found->second;
}

} // namespace JX::Items

ENGINE_REGISTER(JX::Items::CurrencyLut)
