#pragma once

#include "engine/ui/RectTransform.h"

namespace JX::FromBrel {

/// Keeps a UI element's rectangle the same as a target's, after every update of the frame.
class FollowRectTransform : public engine::Component {
public:
    static void Describe(engine::Type<FollowRectTransform>& type);

    void SetTarget(engine::Ref<engine::RectTransform> target) { _target = target; }

private:
    void OnMade() override;
    void OnLateUpdate() override;

    engine::Ref<engine::RectTransform> _target;
    engine::Ref<engine::RectTransform> _thisRectTransform;
};

} // namespace JX::FromBrel
