#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Fades, disables or hides from the pointer a whole subtree; it acts at once, as every query reads it afresh.
class CanvasGroup : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    // Over the entity and its ancestors: the product of the alphas, and whether all allow interaction or hits.
    static float AlphaAt(const Entity& entity);
    static bool InteractableAt(const Entity& entity);
    static bool BlocksRaycastsAt(const Entity& entity);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace engine
