/*
 * Pops a tile in from zero size after a delay, or sets it to full size at once; the cache's
 * earlier tweens are killed first, so they cannot compete for the scale.
 */
#include "farm/shop/ShopPopIn.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace MyGame::Shop {

void ShopPopIn::Run(engine::Component& tile, JX::Common::TweenCache& tweens, bool snap, float delay,
                    std::function<void()> redraw) {
    tweens.KillAll(false);
    engine::Transform& transform = tile.GetTransform();
    const engine::Vector3 one{1.0f, 1.0f, 1.0f};
    if (snap) {
        transform.SetLocalScale(one);
        if (redraw) redraw();
        return;
    }
    engine::Sequence sequence = engine::Tween::NewSequence();
    sequence.AppendInterval(delay)
        .AppendCallback([&transform, redraw = std::move(redraw)] {
            // Redrawing at zero size hides the change; the old content stays up during the delay.
            transform.SetLocalScale({0.0f, 0.0f, 0.0f});
            if (redraw) redraw();
        })
        .Append(engine::Tween::Scale(transform, one, PopSeconds).SetEase(engine::Ease::OutBack));
    sequence.SetTarget(tile);
    tweens.Add(sequence);
}

} // namespace MyGame::Shop
