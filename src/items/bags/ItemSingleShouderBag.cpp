/*
 * Switches a bag between a folded and an unfolded sprite of the look its index selects, and
 * resizes the drag collider to match. Dragging unfolds it, the end of the drag folds it, and scene
 * start or loading redraws it in whichever state isFold holds. The index goes into the saved
 * record; the fold state does not.
 */
#include "items/bags/ItemSingleShouderBag.h"

#include <fmt/format.h>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "items/bags/SingleShouderBagSaveData.h"
#include "scene/root/LocalSceneManager.h"

namespace QV::Brel::Core {

void SingleShouderBagData::Describe(engine::Type<SingleShouderBagData>& type) {
    type.Field("fold", &SingleShouderBagData::fold)
        .Field("unfold", &SingleShouderBagData::unfold)
        .Field("unfoldColliderSize", &SingleShouderBagData::unfoldColliderSize)
        .Field("unfoldColliderOffset", &SingleShouderBagData::unfoldColliderOffset);
}

void ItemSingleShouderBag::Describe(engine::Type<ItemSingleShouderBag>& type) {
    type.Base<ItemDraggable>()
        .Field("svgRender", &ItemSingleShouderBag::svgRender)
        .Field("dragCollider", &ItemSingleShouderBag::dragCollider)
        .Field("currentIndex", &ItemSingleShouderBag::currentIndex)
        .Field("singleShouderBagDataList", &ItemSingleShouderBag::singleShouderBagDataList)
        .Field("isFold", &ItemSingleShouderBag::isFold);
}

void ItemSingleShouderBag::Initialize() {
    ItemDraggable::Initialize();
    if (!engine::Application::IsPlaying()) return;
    // Removing first keeps a repeated Initialize from subscribing the bag twice. Outside play the
    // method has already returned, so nothing is subscribed there.
    LocalSceneManager::StaticOnSceneInitializedRemove(this, &ItemSingleShouderBag::SceneInitialized);
    LocalSceneManager::StaticOnSceneInitializedAdd(this, &ItemSingleShouderBag::SceneInitialized);
}

void ItemSingleShouderBag::SceneInitialized() {
    // The callback stays subscribed after it has run, unlike the one in ItemHandBag.
    UpdateVisual(isFold);
}

void ItemSingleShouderBag::UpdateVisual(bool fold) {
    // Stored before the index is checked, so the new state is kept even when the index is out of
    // range and the call throws.
    isFold = fold;
    if (currentIndex < 0 || currentIndex >= static_cast<int>(singleShouderBagDataList.size()))
        throw engine::ContentError(fmt::format("{}: {} has no look {}", ClassName, GetEntity().Name(), currentIndex));
    const SingleShouderBagData& data = singleShouderBagDataList[static_cast<size_t>(currentIndex)];
    if (svgRender) svgRender->SetSprite(fold ? data.fold : data.unfold);
    if (!dragCollider) return;
    // The unfolded box comes from the look's own data, not from the sprite's bounds, so the
    // content decides how much of the hanging strap can be grabbed.
    if (!fold) {
        dragCollider->SetSize(data.unfoldColliderSize);
        dragCollider->SetOffset(data.unfoldColliderOffset);
    } else if (svgRender) {
        // The folded box is measured from the sprite just set: 1.2 by 0.8 gives that size and an
        // offset of 0.4 upwards, so the box starts at the origin's height. Without a renderer the
        // collider keeps its previous box.
        engine::Vector3 size = svgRender->WorldBounds().Size();
        dragCollider->SetSize({size.x, size.y});
        dragCollider->SetOffset({0.0f, 0.5f * size.y});
    }
}

void ItemSingleShouderBag::HandleOnDragStartSpecificActions() {
    ItemDraggable::HandleOnDragStartSpecificActions();
    UpdateVisual(false);
}

void ItemSingleShouderBag::HandleOnDragEndSpecificActions() {
    // Folded before the drop, so the area that takes it fits the folded bag.
    UpdateVisual(true);
    ItemDraggable::HandleOnDragEndSpecificActions();
}

std::shared_ptr<SaveData> ItemSingleShouderBag::GetSaveData() {
    return SingleShouderBagSaveData::Of(ItemDraggable::GetSaveData(), currentIndex);
}

void ItemSingleShouderBag::ApplySaveData(const SaveData& data) {
    // The cast inside IndexIn may throw, so it comes before the base class or the index is
    // touched.
    const int32_t index = SingleShouderBagSaveData::IndexIn(data, ClassName, GetEntity().Name());
    ItemDraggable::ApplySaveData(data);
    currentIndex = index;
    UpdateVisual(isFold);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::SingleShouderBagData)
ENGINE_REGISTER(QV::Brel::Core::ItemSingleShouderBag)
