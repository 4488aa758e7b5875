/*
 * Shows one clover at a saved position and reports taps on it. Config puts the view to use and
 * Recycle returns it to idle; between the two, the in-use flag, the stored position and the
 * callback are set and cleared together. A tap travels from the tappable to OnTapped, which raises
 * the public event first and then calls the configured callback.
 */
#include "farm/clovers/LuckyCloverView.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "farm/records/LucyCloverSaveData.h"
#include "items/effects/EffectController.h"
#include "items/tappable/ObjectTappable.h"

namespace MyGame::Farm {

void LuckyCloverView::Describe(engine::Type<LuckyCloverView>& type) {
    type.Field("_tappable", &LuckyCloverView::_tappable)
        .Field("_effectController", &LuckyCloverView::_effectController);
}

void LuckyCloverView::OnMade() {
    if (!_tappable) _tappable = GetEntity().GetComponentInChildren<QV::Brel::Core::ObjectTappable>(true);
    if (QV::Brel::Core::ObjectTappable* tappable = _tappable.Get())
        tappable->OnTouchDown.Add(this, &LuckyCloverView::OnTapped);
}

// Undoes the subscription made in OnMade, so the tappable does not keep a handler to a destroyed
// view.
void LuckyCloverView::OnDestroy() {
    if (QV::Brel::Core::ObjectTappable* tappable = _tappable.Get())
        tappable->OnTouchDown.Remove(this, &LuckyCloverView::OnTapped);
}

// A listener of the event that recycles the view also clears the callback, which is then skipped.
void LuckyCloverView::OnTapped(QVCommon::QVRaycastHit) {
    OnTouchDown.Raise(*this);
    if (_onTouched) {
        // The callback may recycle this view, which clears it.
        auto onTouched = _onTouched;
        onTouched(*this);
    }
}

void LuckyCloverView::Config(const Data::LucyCloverSaveData& data, std::function<void(LuckyCloverView&)> onTouched) {
    _data = data.Pos;
    InUse = true;
    _onTouched = std::move(onTouched);
    // Placed before it is activated, so a reused view does not appear at its former spot.
    GetTransform().SetPosition(data.Pos);
    ToggleActive(true, true);
}

void LuckyCloverView::Recycle() {
    InUse = false;
    _data.reset();
    // Dropping the callback also releases whatever it captured while the view sits idle.
    _onTouched = nullptr;
    ToggleActive(false, true);
}

void LuckyCloverView::ToggleActive(bool on, bool) {
    GetEntity().SetActive(on);
    QV::Brel::Core::EffectController* effect = _effectController.Get();
    if (!effect) return;
    if (on)
        effect->Play(0.0f);
    else
        effect->Stop();
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::LuckyCloverView)
