/*
 * Plays an icon's jump as one sequence: a move to the middle marker's height, a change of parent,
 * then a bouncing move to the end marker's height. The sequence is kept in _currentTween, so that
 * a new play or the component's destruction can kill it.
 */
#include "framework/input/ui/UIJumpFromBackToFrontAnimation.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"

namespace QVFramework::Common::UI::Animation {

namespace {
// The world y of a transform, as a tween on it.
engine::TweenHandle MoveY(engine::Transform& transform, float y, float duration) {
    // The lambdas run after this function has returned, so they hold a Ref instead of the
    // parameter.
    engine::Ref<engine::Transform> target(&transform);
    return engine::Tween::To<float>([target] { return target->Position().y; },
                                    [target](float value) {
                                        // The position is read afresh at each step and only y
                                        // replaced, which keeps changes made to x and z meanwhile.
                                        engine::Vector3 position = target->Position();
                                        position.y = value;
                                        target->SetPosition(position);
                                    },
                                    y, duration)
        .SetTarget(transform);
}
} // namespace

void UIJumpFromBackToFrontAnimation::Describe(engine::Type<UIJumpFromBackToFrontAnimation>& type) {
    type.Field("_jumpStartPos", &UIJumpFromBackToFrontAnimation::_jumpStartPos)
        .Field("_jumpMidPos", &UIJumpFromBackToFrontAnimation::_jumpMidPos)
        .Field("_jumpEndPos", &UIJumpFromBackToFrontAnimation::_jumpEndPos)
        .Field("_jumpStartParent", &UIJumpFromBackToFrontAnimation::_jumpStartParent)
        .Field("_jumpEndParent", &UIJumpFromBackToFrontAnimation::_jumpEndParent)
        .Field("_targetTransform", &UIJumpFromBackToFrontAnimation::_targetTransform)
        .Method("PlayPlantIconJumpAnimation", &UIJumpFromBackToFrontAnimation::PlayPlantIconJumpAnimation);
}

// The target, the start parent and the three markers must be set, as they are used without a
// check.
void UIJumpFromBackToFrontAnimation::PlayPlantIconJumpAnimation() {
    _currentTween.Kill(false);
    _currentTween = engine::Tween::NewSequence();
    engine::Transform& icon = *_targetTransform;
    // Parenting comes before the sibling index, which counts among the new parent's children.
    icon.GetEntity().SetParent(&_jumpStartParent->GetEntity(), true);
    // First among its siblings: drawn behind them.
    icon.GetEntity().SetSiblingIndex(0);
    // The start marker gives all three coordinates; the other two markers give just a height.
    icon.SetPosition(_jumpStartPos->Position());
    _currentTween.Append(MoveY(icon, _jumpMidPos->Position().y, 0.2f));
    engine::Ref<engine::Transform> iconRef(&icon);
    engine::Ref<engine::Transform> endParent = _jumpEndParent;
    // Runs between the two moves, about 0.2 seconds in. Either object may be gone by then; in that
    // case the icon's parent is left as it is.
    _currentTween.AppendCallback([iconRef, endParent] {
        if (iconRef && endParent) iconRef->GetEntity().SetParent(&endParent->GetEntity(), true);
    });
    _currentTween.Append(MoveY(icon, _jumpEndPos->Position().y, 0.4f).SetEase(engine::Ease::OutBounce));
}

void UIJumpFromBackToFrontAnimation::OnDestroy() {
    _currentTween.Kill(false);
}

} // namespace QVFramework::Common::UI::Animation

ENGINE_REGISTER(QVFramework::Common::UI::Animation::UIJumpFromBackToFrontAnimation)
