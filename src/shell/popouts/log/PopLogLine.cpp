/*
 * Animates one floating line with a tween sequence: wait, fade in, then rise while fading out. The
 * sequence is kept in the tween cache, so destroying the line also stops it. The layout is set at
 * the start and redone a frame later.
 */
#include "shell/popouts/log/PopLogLine.h"

#include "engine/core/Entity.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutSource.h"
#include "framework/helpers/RoutineExtensions.h"

namespace JX::Shell::PopOuts {

void PopLogLine::Describe(engine::Type<PopLogLine>& type) {
    type.Field("_rectTransform", &PopLogLine::_rectTransform)
        .Field("_canvasGroup", &PopLogLine::_canvasGroup)
        .Field("_yOffset", &PopLogLine::_yOffset)
        .Field("_duration", &PopLogLine::_duration);
}

void PopLogLine::PlayPopLogAnim(int order, std::function<void()> onComplete) {
    // With order 2 and the default fields, the line starts at y = -200, waits 0.67 s, fades in for
    // 0.1 s and rises to y = 0 in 0.7 s, about 1.47 s in all.
    const float d = OrderSpacing * static_cast<float>(order);
    engine::Transform& transform = GetEntity().GetTransform();
    transform.SetLocalPosition({0.0f, -d, 0.0f});
    // Position, alpha and scale are all set anew, because a line may come back from a pool as its
    // last run left it.
    if (_canvasGroup) _canvasGroup->SetAlpha(0.0f);
    UpdateLeftAndRight(0.0f, 0.0f);
    engine::Sequence sequence = engine::Tween::NewSequence();
    _tweenCache.Add(sequence);
    transform.SetLocalScale(engine::Vector3::One());
    transform.SetAsFirstSibling();

    engine::Ref<engine::CanvasGroup> group = _canvasGroup;
    const auto getAlpha = [group] { return group ? group->Alpha() : 0.0f; };
    const auto setAlpha = [group](float alpha) {
        if (group) group->SetAlpha(alpha);
    };
    engine::Ref<engine::Transform> line(&transform);
    sequence.AppendInterval(static_cast<float>(order) / 3.0f);
    sequence.Append(engine::Tween::To<float>(getAlpha, setAlpha, 1.0f, 0.1f).SetEase(engine::Ease::InExpo));
    sequence.Append(engine::Tween::To<float>([line] { return line ? line->LocalPosition().y : 0.0f; },
                                             [line](float y) {
                                                 if (!line) return;
                                                 engine::Vector3 position = line->LocalPosition();
                                                 position.y = y;
                                                 line->SetLocalPosition(position);
                                             },
                                             _yOffset - d, _duration)
                        .SetEase(engine::Ease::Linear));
    // Joined, not appended, so the fade-out runs alongside the rise.
    sequence.Join(engine::Tween::To<float>(getAlpha, setAlpha, 0.0f, _duration).SetEase(engine::Ease::InExpo));
    engine::Ref<PopLogLine> self(this);
    sequence.OnComplete([self, onComplete = std::move(onComplete)]() mutable {
        // Moved out first: killing the cache inside the completion drops this very callback.
        std::function<void()> done = std::move(onComplete);
        if (self) self->_tweenCache.KillAll(true);
        // The caller's callback comes last, since it may release the line for reuse, and by then
        // the old tweens are out of the cache.
        if (done) done();
    });
}

void PopLogLine::UpdateLeftAndRight(float left, float right) {
    if (!_rectTransform) return;
    engine::RectTransform& rect = *_rectTransform;
    const engine::Vector2 size = rect.SizeDelta();
    const engine::Vector2 position = rect.AnchoredPosition();
    // The size delta counts from the anchors, so this fits a rect stretched horizontally. With
    // left 10, right 20 and pivot 0.5, the width is -30 and x is 10 - 15 = -5, which puts the
    // edges 10 and 20 inside the parent.
    const float width = -right - left;
    rect.SetSizeDelta({width, size.y});
    rect.SetAnchoredPosition({left + width * rect.Pivot().x, position.y});
    engine::Ref<PopLogLine> self(this);
    FromBrel::Utils::RoutineExtensions::ExecuteNextFrame(*this, [self] {
        if (!self || !self->_rectTransform) return;
        // Content goes first, so the outer rebuild works with its fresh sizes.
        self->RelayoutContent();
        engine::LayoutRebuilder::ForceRebuild(*self->_rectTransform);
    });
}

void PopLogLine::OnDestroy() {
    _tweenCache.KillAll(false);
}

} // namespace JX::Shell::PopOuts

ENGINE_REGISTER(JX::Shell::PopOuts::PopLogLine)
