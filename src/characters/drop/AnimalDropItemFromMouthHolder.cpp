/*
 * Moves a released item out of the mouth with two joined tweens, one scaling it and one moving it
 * to a hand slot or the ground, and then tries to attach it where it ends up.
 * FallDownConsumableHolder starts each fall and keeps its sequence in a shared list, and Land runs
 * when a sequence completes. Initialize hooks the scene's save event, whose handler completes the
 * listed sequences early, so falls end through the same Land path.
 */
#include "characters/drop/AnimalDropItemFromMouthHolder.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "items/areas/ActionAreaAnimalMouth.h"
#include "items/areas/ActionAreaAttach.h"
#include "items/areas/ActionAreaDecoration.h"
#include "items/draggable/ItemDraggable.h"
#include "items/tween/ItemTweener.h"
#include "scene/root/LocalSceneManager.h"
#include "shell/loading/SceneLoader.h"

namespace QV::Brel::Core {

void AnimalDropItemFromMouthHolder::Describe(engine::Type<AnimalDropItemFromMouthHolder>& type) {
    type.Field("_groundReference", &AnimalDropItemFromMouthHolder::_groundReference)
        .Field("_animalHandSlots", &AnimalDropItemFromMouthHolder::_animalHandSlots)
        .Field("_ignoreHandSlot", &AnimalDropItemFromMouthHolder::_ignoreHandSlot);
}

void AnimalDropItemFromMouthHolder::Initialize() {
    LocalSceneManager::StaticOnScenePreparingSaveRemove(this, &AnimalDropItemFromMouthHolder::OnSceneSaving);
    LocalSceneManager::StaticOnScenePreparingSaveAdd(this, &AnimalDropItemFromMouthHolder::OnSceneSaving);
    _subscribed = true;
}

void AnimalDropItemFromMouthHolder::OnDestroy() {
    if (_subscribed)
        LocalSceneManager::StaticOnScenePreparingSaveRemove(this, &AnimalDropItemFromMouthHolder::OnSceneSaving);
    _subscribed = false;
}

void AnimalDropItemFromMouthHolder::OnSceneSaving() {
    // Completing a fall lands its item, which may start nothing new here; walk a copy all the same.
    std::vector<engine::Sequence> running;
    running.swap(_fallDownSequences);
    for (const auto& sequence : running)
        sequence.Kill(true);
}

// Counts live sequences rather than the list's size, because a finished one stays listed until the
// next drop prunes it.
int AnimalDropItemFromMouthHolder::FallingCount() const {
    return static_cast<int>(std::count_if(_fallDownSequences.begin(), _fallDownSequences.end(),
                                          [](const engine::Sequence& s) { return s.IsAlive(); }));
}

void AnimalDropItemFromMouthHolder::FallDownConsumableHolder(ItemDraggable* item) {
    if (!item) return;
    // The item stays inactive for the whole fall; Land makes it active again.
    item->ToggleObject(ObjectState::InActive, true);
    item->TryKillScaleSequence();
    item->GetTransform().SetParent(nullptr, true);

    std::erase_if(_fallDownSequences, [](const engine::Sequence& s) { return !s.IsAlive(); });
    engine::Sequence sequence = engine::Tween::NewSequence();
    sequence.Join(ItemTweener::ScaleDownItemDraggable(*item));
    sequence.Join(GetFallDownTween(*item, _ignoreHandSlot));
    // The callback may run after the holder or the item is gone, so it holds references it can
    // test instead of raw pointers.
    engine::Ref<AnimalDropItemFromMouthHolder> self(this);
    engine::Ref<ItemDraggable> falling(*item);
    sequence.OnComplete([self, falling] {
        if (self && falling) self->Land(*falling);
    });
    _fallDownSequences.push_back(sequence);
}

// Skipping mouth areas keeps the item from going straight back into a mouth. The scale is set to
// one last, whether or not an area took the item.
void AnimalDropItemFromMouthHolder::Land(ItemDraggable& item) {
    item.ToggleObject(ObjectState::Active, true);
    static const ActionAreaType skipped[] = {AreaTypeOf<ActionAreaAnimalMouth>(), AreaTypeOf<ActionAreaDecoration>()};
    item.TryToAttach(skipped, std::nullopt, false);
    item.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

// The first listed slot that exists and holds nothing wins, and its position is read once, so a
// hand that moves later is not followed. While a scene loads, or with slots ignored or all full,
// the item falls straight down: with the ground at y = -3 it ends at y = -3.1, its x and z
// unchanged.
engine::TweenHandle AnimalDropItemFromMouthHolder::GetFallDownTween(ItemDraggable& item, bool ignoreHandSlot) {
    engine::Transform& moved = item.GetTransform();
    if (!JX::Shell::SceneLoader::IsLoading() && !ignoreHandSlot) {
        for (const auto& slot : _animalHandSlots) {
            if (!slot || slot->PossessedObjectsCount() > 0) continue;
            return engine::Tween::Move(moved, slot->GetTransform().Position(), FallDownDuration)
                .SetEase(engine::Ease::InBack);
        }
    }
    const engine::Transform& ground = _groundReference ? *_groundReference : GetTransform();
    engine::Vector3 end = moved.Position();
    end.y = ground.Position().y - GroundDrop;
    return engine::Tween::Move(moved, end, FallDownDuration).SetEase(engine::Ease::InBack);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::AnimalDropItemFromMouthHolder)
