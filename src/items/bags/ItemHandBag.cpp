/*
 * Shows one of several looks listed on the bag, chosen by an index that is also what gets saved.
 * The look is applied when the scene is initialized and again when a saved record is applied; both
 * go through UpdateVisual, which sets the sprite, the hand's attach point and the collider
 * together.
 */
#include "items/bags/ItemHandBag.h"

#include <fmt/format.h>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Colliders2D.h"
#include "items/bags/SingleShouderBagSaveData.h"
#include "scene/root/LocalSceneManager.h"

namespace QV::Brel::Core {

void HandBagData::Describe(engine::Type<HandBagData>& type) {
    type.Field("svg", &HandBagData::svg).Field("animalHandOffset", &HandBagData::animalHandOffset);
}

void ItemHandBag::Describe(engine::Type<ItemHandBag>& type) {
    type.Base<ItemDraggable>()
        .Field("svgRender", &ItemHandBag::svgRender)
        .Field("handAttachPoint", &ItemHandBag::handAttachPoint)
        .Field("currentIndex", &ItemHandBag::currentIndex)
        .Field("handBagDataList", &ItemHandBag::handBagDataList);
}

void ItemHandBag::Initialize() {
    ItemDraggable::Initialize();
    if (!engine::Application::IsPlaying()) return;
    // Initialisation runs again at each load: the callback goes on once.
    LocalSceneManager::StaticOnSceneInitializedRemove(this, &ItemHandBag::SceneInitialized);
    LocalSceneManager::StaticOnSceneInitializedAdd(this, &ItemHandBag::SceneInitialized);
}

// Takes itself off the event, so it runs once for each Initialize that added it.
void ItemHandBag::SceneInitialized() {
    LocalSceneManager::StaticOnSceneInitializedRemove(this, &ItemHandBag::SceneInitialized);
    UpdateVisual();
}

void ItemHandBag::UpdateVisual() {
    // With three looks, 0 to 2 pass, while -1 and 3 throw before anything is changed. An empty
    // list refuses every index.
    if (currentIndex < 0 || currentIndex >= static_cast<int>(handBagDataList.size()))
        throw engine::ContentError(fmt::format("{}: {} has no look {}", ClassName, GetEntity().Name(), currentIndex));
    const HandBagData& data = handBagDataList[static_cast<size_t>(currentIndex)];
    if (svgRender) svgRender->SetSprite(data.svg);
    if (handAttachPoint) handAttachPoint->SetLocalPosition({0.0f, data.animalHandOffset, 0.0f});
    engine::Ref<engine::BoxCollider2D> collider = GetEntity().GetComponent<engine::BoxCollider2D>();
    if (!collider || !svgRender) return;
    // Measured after the sprite is set, so the box fits the new look. A sprite 2 high gives an
    // offset of 1, which puts the bottom edge of the box at the entity's origin.
    engine::Vector3 size = svgRender->WorldBounds().Size();
    collider->SetSize({size.x, size.y});
    collider->SetOffset({0.0f, 0.5f * size.y});
}

std::shared_ptr<SaveData> ItemHandBag::GetSaveData() {
    return SingleShouderBagSaveData::Of(ItemDraggable::GetSaveData(), currentIndex);
}

void ItemHandBag::ApplySaveData(const SaveData& data) {
    // Read before the base class applies its part, so a record of the wrong kind throws while the
    // bag is still unchanged. The index's range is checked later, in UpdateVisual.
    const int32_t index = SingleShouderBagSaveData::IndexIn(data, ClassName, GetEntity().Name());
    ItemDraggable::ApplySaveData(data);
    currentIndex = index;
    UpdateVisual();
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::HandBagData)
ENGINE_REGISTER(QV::Brel::Core::ItemHandBag)
