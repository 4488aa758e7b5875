#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "engine/core/HierarchyChanges.h"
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
        // Softness is given in canvas units; the clip works in the world plane.
        Vector3 scale = rect->LossyScale();
        Vector2 soft = Vector2::Max(mask->Softness(), Vector2::Zero());
        soft = {soft.x * std::fabs(scale.x), soft.y * std::fabs(scale.y)};
        UiClip own{rect->WorldRect(), soft, soft};
        if (childClip) {
            // Each edge of the intersection keeps the fade of the mask it comes from.
            const UiClip& outer = *childClip;
            Vector2 ownMin = own.rect.Min(), ownMax = own.rect.Max();
            Vector2 outerMin = outer.rect.Min(), outerMax = outer.rect.Max();
            UiClip merged;
            Vector2 min, max;
            for (int axis = 0; axis < 2; ++axis) {
                bool ownLow = ownMin[axis] >= outerMin[axis];
                min[axis] = ownLow ? ownMin[axis] : outerMin[axis];
                merged.softMin[axis] = ownLow ? own.softMin[axis] : outer.softMin[axis];
                bool ownHigh = ownMax[axis] <= outerMax[axis];
                max[axis] = ownHigh ? ownMax[axis] : outerMax[axis];
                merged.softMax[axis] = ownHigh ? own.softMax[axis] : outer.softMax[axis];
            }
            merged.rect = Rect::MinMax(min, Vector2::Max(min, max));
            childClip = merged;
        } else {
            childClip = own;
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

// What decides a hit on an entity, gathered once while the scene's structure stands: the pointer pass walks the whole
// UI every frame, and casting each component of each entity three ways was most of its cost. A component that comes,
// goes or is switched moves the count, and with it every entity is asked again.
struct HitParts {
    const RectTransform* Rect = nullptr;
    const RectMask* Mask = nullptr;
    std::vector<const CanvasGroup*> Groups;
    std::vector<const Graphic*> Graphics;
};

const HitParts& PartsOf(const Entity& entity) {
    static std::unordered_map<const Entity*, HitParts> known;
    static uint64_t knownAt = 0;
    if (knownAt != HierarchyChanges::Structure) {
        known.clear();
        knownAt = HierarchyChanges::Structure;
    }
    auto [entry, added] = known.try_emplace(&entity);
    if (added) {
        HitParts& parts = entry->second;
        parts.Rect = dynamic_cast<const RectTransform*>(&entity.GetTransform());
        if (parts.Rect) parts.Mask = entity.GetComponent<RectMask>().Get();
        entity.ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) { parts.Groups.push_back(&group); });
        entity.ForEachComponent<Graphic>([&](const Graphic& graphic) { parts.Graphics.push_back(&graphic); });
    }
    return entry->second;
}

// The walk above, from the last drawn back, keeping only what decides a hit.
const Graphic* Hit(const Entity& entity, bool blocksRaycasts, Vector3 world) {
    if (!entity.ActiveInHierarchy() || entity.IsDoomed()) return nullptr;
    // The walk below adds entries, which leaves this one where it is.
    const HitParts& parts = PartsOf(entity);
    for (const CanvasGroup* group : parts.Groups)
        if (group->Enabled()) blocksRaycasts = blocksRaycasts && group->BlocksRaycasts();
    if (!blocksRaycasts) return nullptr;
    const RectTransform* rect = parts.Rect;
    const auto& children = entity.Children();
    if (!(parts.Mask && parts.Mask->Enabled() && !rect->ContainsWorldPoint(world))) {
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if (const Graphic* hit = Hit(**child, blocksRaycasts, world)) return hit;
    }
    if (!rect) return nullptr;
    const Graphic* last = nullptr;
    for (const Graphic* graphic : parts.Graphics)
        if (graphic->Enabled() && graphic->RaycastTarget() && graphic->Rect().ContainsWorldPoint(world)) last = graphic;
    return last;
}
} // namespace

const Graphic* HitCanvas(const Canvas& canvas, Vector3 world) {
    const Entity* parent = canvas.GetEntity().Parent();
    return Hit(canvas.GetEntity(), !parent || CanvasGroup::BlocksRaycastsAt(*parent), world);
}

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
