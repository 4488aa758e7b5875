/*
 * Drives a tappable box through hidden, closed and open states. Initialize shows it closed if
 * DeliveryPackManager reports expected rows; a touch asks that manager for the pop-up and opens
 * the box, and the confirmation message hides it. Each change goes through UpdateBoxState, which
 * keeps the picture, the tappable object and _state in step.
 */
#include "house_designer/home/DeliveryPack.h"

#include "engine/core/Runtime.h"
#include "engine/reflect/Type.h"
#include "house_designer/home/DeliveryPackManager.h"
#include "shell/widgets/UIMessageCenter.h"

namespace QV::Brel::Kivo::HouseDesigner {

void DeliveryPack::Describe(engine::Type<DeliveryPack>& type) {
    type.Base<Core::ObjectInitializer>()
        .Field("_box", &DeliveryPack::_box)
        .Field("_objectTappable", &DeliveryPack::_objectTappable)
        .Field("_closed", &DeliveryPack::_closed)
        .Field("_open", &DeliveryPack::_open);
}

void DeliveryPack::Initialize() {
    ObjectInitializer::Initialize();
    // Outside play the inventory is not asked and the box keeps its state.
    if (!engine::Application::IsPlaying()) return;
    UpdateBoxState(DeliveryPackManager::HasPacksToReceive() ? BoxState::VisibleClosed : BoxState::Hide);
}

// Both listeners are added here and removed in OnDisable, so a disabled box misses the
// confirmation message.
void DeliveryPack::OnEnable() {
    if (_objectTappable) _objectTappable->OnTouchDown.Add(this, &DeliveryPack::OnTouchDown);
    JX::Shell::UIMessageCenter::Instance().AddReceiver(JX::Shell::UIMessageCenter::OnAllDeliveryPacksConfirmed, this,
                                                       &DeliveryPack::OnAllDeliveryPacksConfirmed);
}

void DeliveryPack::OnDisable() {
    if (_objectTappable) _objectTappable->OnTouchDown.Remove(this, &DeliveryPack::OnTouchDown);
    JX::Shell::UIMessageCenter::Instance().RemoveReceiver(JX::Shell::UIMessageCenter::OnAllDeliveryPacksConfirmed, this,
                                                          &DeliveryPack::OnAllDeliveryPacksConfirmed);
}

void DeliveryPack::OnTouchDown(QVCommon::QVRaycastHit) {
    DeliveryPackManager::ShowDeliveryPopup();
    UpdateBoxState(BoxState::VisibleOpen);
}

void DeliveryPack::OnAllDeliveryPacksConfirmed() {
    UpdateBoxState(BoxState::Hide);
}

void DeliveryPack::UpdateBoxState(BoxState state) {
    engine::Asset<engine::VectorSprite> picture;
    bool tappable = false;
    switch (state) {
    case BoxState::Hide: break;
    case BoxState::VisibleClosed:
    // The bouncing state looks and reacts like plain closed; just the stored state differs.
    case BoxState::VisibleClosedAndBounce:
        picture = _closed;
        tappable = true;
        break;
    case BoxState::VisibleOpen: picture = _open; break;
    default: return;
    }
    // Stored after the switch, so that a rejected value has already returned and leaves _state
    // untouched.
    _state = state;
    if (_box) {
        if (picture) _box->SetSprite(picture);
        // No picture means the renderer is switched off, both for Hide and for a state whose
        // sprite is not assigned.
        _box->SetEnabled(static_cast<bool>(picture));
    }
    if (_objectTappable) _objectTappable->GetEntity().SetActive(tappable);
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::DeliveryPack)
