/*
 * Shows the dealer whose key equals the enum name of the current tab and passes animations on to
 * it. Config has to run on a tab change, since Play looks the dealer up by the tab stored there.
 */
#include "farm/shop/DealerRendererManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Entity.h"
#include "engine/reflect/Codec.h"

namespace MyGame::Shop {

void DealerRendererView::Describe(engine::Type<DealerRendererView>& type) {
    type.Field("_animator", &DealerRendererView::_animator);
}

void DealerRendererView::Play(std::string_view animationId) {
    // An empty id is ignored, so the running animation goes on.
    if (_animator && !animationId.empty()) _animator->Play(animationId, 0, 0.0f);
}

void DealerRendererManager::Describe(engine::Type<DealerRendererManager>& type) {
    type.Field("_dealerDic", &DealerRendererManager::_dealerDic);
}

void DealerRendererManager::Config(ShopName shopName) {
    const char* wanted = engine::EnumToName(shopName);
    for (auto& [key, view] : _dealerDic)
        if (view) view->GetEntity().SetActive(wanted && key == wanted);
    _currentShopName = shopName;
}

void DealerRendererManager::Play(std::string_view animationId) {
    const char* current = engine::EnumToName(_currentShopName);
    if (!current) return;
    // A tab with no entry, or an entry with no view, plays nothing.
    if (engine::Ref<DealerRendererView>* view = _dealerDic.Find(current); view && *view) (*view)->Play(animationId);
}

} // namespace MyGame::Shop

ENGINE_REGISTER(MyGame::Shop::DealerRendererView)
ENGINE_REGISTER(MyGame::Shop::DealerRendererManager)
