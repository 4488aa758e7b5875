/*
 * Lends a character's sorting values to its touch collider, and passes bubble requests on to
 * objects that can show one.
 */
#include "characters/context/AnimalRaycastReceiver.h"

#include "characters/animal/Animal.h"
#include "engine/core/Entity.h"

namespace QV::Brel::Core {

void AnimalRaycastReceiver::Describe(engine::Type<AnimalRaycastReceiver>& type) {
    type.Field("_animal", &AnimalRaycastReceiver::_animal);
}

int AnimalRaycastReceiver::GetSortingLayerValue() {
    Animal* animal = _animal.Get();
    // A receiver with no character sorts at 0, here and in GetOrderInLayer.
    return animal ? animal->GetSortingLayerValue() : 0;
}

int AnimalRaycastReceiver::GetOrderInLayer() {
    Animal* animal = _animal.Get();
    return animal ? animal->GetOrderInLayer() : 0;
}

void BubbleController::Describe(engine::Type<BubbleController>&) {}

void BubbleController::AppendBubble(engine::Entity* go) {
    if (!go) return;
    // An object without an IBubble component is skipped silently, like a null one.
    if (auto bubble = go->GetComponent<IBubble>()) bubble->AddBubble();
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::AnimalRaycastReceiver)
ENGINE_REGISTER(QV::Brel::Core::BubbleController)
