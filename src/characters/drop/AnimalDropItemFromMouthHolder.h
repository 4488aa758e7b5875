#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace QV::Brel::Core {

class ActionAreaAttach;
class ItemDraggable;

/// What a character's mouth lets go of drops: into a free hand of the character, or down to the ground below it,
/// shrinking back to its own size on the way, and then into whatever area takes it there.
class AnimalDropItemFromMouthHolder : public engine::Component {
public:
    static void Describe(engine::Type<AnimalDropItemFromMouthHolder>& type);
    static constexpr float FallDownDuration = 0.75f;
    // How far below the ground reference a fall to the ground ends.
    static constexpr float GroundDrop = 0.1f;

    // Follows the scene's saves until destroyed; again on every load, without doubling.
    void Initialize();
    // Lands every item still falling, so that the scene is written with each in its place.
    void OnSceneSaving();
    void FallDownConsumableHolder(ItemDraggable* item);
    engine::TweenHandle GetFallDownTween(ItemDraggable& item, bool ignoreHandSlot);

    int FallingCount() const;

    engine::Ref<engine::Transform> _groundReference;
    std::vector<engine::Ref<ActionAreaAttach>> _animalHandSlots;
    bool _ignoreHandSlot = false;

private:
    void OnDestroy() override;
    void Land(ItemDraggable& item);

    std::vector<engine::Sequence> _fallDownSequences;
    bool _subscribed = false;
};

} // namespace QV::Brel::Core
