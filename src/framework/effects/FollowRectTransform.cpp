/*
 * Copies a target's pivot, anchors, position and size onto its own rectangle in each late update.
 */
#include "framework/effects/FollowRectTransform.h"

namespace JX::FromBrel {

void FollowRectTransform::Describe(engine::Type<FollowRectTransform>& type) {
    type.Field("_target", &FollowRectTransform::_target);
}

void FollowRectTransform::OnMade() {
    // The cast gives null when the entity's transform is not a RectTransform, and OnLateUpdate
    // then does nothing.
    _thisRectTransform = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&GetTransform()));
}

void FollowRectTransform::OnLateUpdate() {
    if (!_target || !_thisRectTransform) return;
    engine::RectTransform& own = *_thisRectTransform;
    const engine::RectTransform& target = *_target;
    own.SetPivot(target.Pivot());
    // Anchors are relative to the parent, so the two rectangles coincide when their parents do.
    own.SetAnchorMin(target.AnchorMin());
    own.SetAnchorMax(target.AnchorMax());
    own.SetAnchoredPosition(target.AnchoredPosition());
    own.SetSizeDelta(target.SizeDelta());
}

} // namespace JX::FromBrel

ENGINE_REGISTER(JX::FromBrel::FollowRectTransform)
