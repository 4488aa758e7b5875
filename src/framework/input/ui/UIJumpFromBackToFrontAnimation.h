#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace QVFramework::Common::UI::Animation {

/// Makes an icon jump from behind its siblings up to a mark, then fall with a bounce to a mark under another parent.
class UIJumpFromBackToFrontAnimation : public engine::Component {
public:
    static void Describe(engine::Type<UIJumpFromBackToFrontAnimation>& type);

    void PlayPlantIconJumpAnimation();

private:
    void OnDestroy() override;

    // Marks whose world positions the jump passes.
    engine::Ref<engine::Transform> _jumpStartPos;
    engine::Ref<engine::Transform> _jumpMidPos;
    engine::Ref<engine::Transform> _jumpEndPos;
    engine::Ref<engine::Transform> _jumpStartParent;
    engine::Ref<engine::Transform> _jumpEndParent;
    engine::Ref<engine::Transform> _targetTransform;
    engine::Sequence _currentTween;
};

} // namespace QVFramework::Common::UI::Animation
