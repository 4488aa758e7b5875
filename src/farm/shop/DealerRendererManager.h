#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/OrderedMap.h"
#include "farm/shop/ShopName.h"
#include "framework/kernel/SettingsProviders.h"
#include "framework/kernel/SingleBehaviour.h"

namespace engine {
class Animator;
}

namespace MyGame::Shop {

/// One dealer character, shown while its tab is.
class DealerRendererView : public engine::Component {
public:
    static void Describe(engine::Type<DealerRendererView>& type);

    void Play(std::string_view animationId);

private:
    engine::Ref<engine::Animator> _animator;
};

/// Shows the dealer of the current tab and plays its animations.
class DealerRendererManager
    : public JX::FromBrel::Utils::SingleBehaviour<DealerRendererManager,
                                                  JX::FromBrel::Utils::InSceneSingleBehaviourSettings> {
public:
    static void Describe(engine::Type<DealerRendererManager>& type);

    void Config(ShopName shopName);
    void Play(std::string_view animationId);
    ShopName CurrentShopName() const { return _currentShopName; }

private:
    // Keyed by the tab's name.
    engine::OrderedMap<engine::Ref<DealerRendererView>> _dealerDic;
    ShopName _currentShopName = ShopName::DailySeed;
};

} // namespace MyGame::Shop
