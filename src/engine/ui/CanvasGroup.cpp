/*
 * Combines the settings of the enabled groups on an entity and its ancestors, walking up the
 * parents on every query and caching nothing.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Base<Component>()
        .Field("alpha", &CanvasGroup::_alpha)
        .Field("interactable", &CanvasGroup::_interactable)
        .Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
}

namespace {
// A disabled group is skipped but does not end the walk, so groups above it still count.
template <class F>
void ForGroups(const Entity& entity, F&& visit) {
    for (const Entity* e = &entity; e; e = e->Parent())
        for (const auto& group : e->GetComponents<CanvasGroup>())
            if (group->Enabled()) visit(*group);
}
} // namespace

// Nested groups multiply: 0.5 inside 0.5 gives 0.25. With no group the result is 1.
float CanvasGroup::AlphaAt(const Entity& entity) {
    float alpha = 1.0f;
    ForGroups(entity, [&](const CanvasGroup& group) { alpha *= group._alpha; });
    return alpha;
}

bool CanvasGroup::InteractableAt(const Entity& entity) {
    bool interactable = true;
    ForGroups(entity, [&](const CanvasGroup& group) { interactable = interactable && group._interactable; });
    return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const Entity& entity) {
    bool blocks = true;
    ForGroups(entity, [&](const CanvasGroup& group) { blocks = blocks && group._blocksRaycasts; });
    return blocks;
}

} // namespace engine

ENGINE_REGISTER(engine::CanvasGroup)
