#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
void Walk(const Entity& entity, UiNodeState state,
          const std::function<void(const Graphic&, const UiNodeState&)>& visit) {
    if (!entity.ActiveInHierarchy() || entity.IsDoomed()) return;
    for (const auto& group : entity.GetComponents<CanvasGroup>()) {
        if (!group->Enabled()) continue;
        state.draw.alpha *= group->Alpha();
        state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
    }
    auto* rect = dynamic_cast<const RectTransform*>(&entity.GetTransform());
    std::optional<UiClip> childClip = state.draw.clip;
    std::vector<const RectTransform*> childMasks = state.masks;
    if (auto mask = entity.GetComponent<RectMask>(); mask && mask->Enabled() && rect) {
        Rect own = rect->WorldRect();
        if (childClip) {
            Vector2 min = Vector2::Max(own.Min(), childClip->rect.Min());
            Vector2 max = Vector2::Max(min, Vector2::Min(own.Max(), childClip->rect.Max()));
            childClip = UiClip{Rect::MinMax(min, max), Vector2::Max(mask->Softness(), childClip->softness)};
        } else {
            childClip = UiClip{own, mask->Softness()};
        }
        childMasks.push_back(rect);
    }
    if (rect)
        for (const auto& graphic : entity.GetComponents<Graphic>())
            if (graphic->Enabled()) visit(*graphic, state);
    state.draw.clip = childClip;
    state.masks = std::move(childMasks);
    for (const auto& child : entity.Children())
        Walk(*child, state, visit);
}
} // namespace

void WalkCanvas(const Canvas& canvas, const std::function<void(const Graphic&, const UiNodeState&)>& visit) {
    UiNodeState state;
    // Groups above the canvas count too.
    if (const Entity* parent = canvas.GetEntity().Parent()) {
        state.draw.alpha = CanvasGroup::AlphaAt(*parent);
        state.blocksRaycasts = CanvasGroup::BlocksRaycastsAt(*parent);
    }
    Walk(canvas.GetEntity(), state, visit);
}

} // namespace engine
