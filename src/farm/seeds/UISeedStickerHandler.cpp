/*
 * Acts for the seed while it is carried and decides what its release means. Config loads the
 * seed's picture and plant info, UpdateDraggingPos moves it and marks the target below it, and
 * NotifyDragEnd either asks about throwing it away, sends it off to be sown, or does nothing. Bin
 * and zoomer are compared with the seed in screen pixels, the land through physics layers in the
 * world. _currentSeedGuid links these steps, so Config has to run before the drop.
 */
#include "farm/seeds/UISeedStickerHandler.h"

#include "engine/core/Entity.h"
#include "engine/host/Screen.h"
#include "engine/physics/Colliders2D.h"
#include "engine/physics/QueryFilter2D.h"
#include "engine/reflect/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "farm/inventory/InventoryCountHelper.h"
#include "farm/inventory/InventoryManager.h"
#include "farm/land/PlantConstants.h"
#include "farm/land/PlantLand.h"
#include "farm/scene/FarmManager.h"
#include "farm/seeds/DraggableSticker.h"
#include "farm/seeds/SeedIcons.h"
#include "farm/seeds/UISeedRemoveConfirmPopOut.h"
#include "farm/shop/PlantInfoView.h"
#include "graph_bridge/events/GraphCustomEventSender.h"
#include "scene/camera/CameraController.h"
#include "shell/guide/tutorial/GuideManager.h"
#include "shell/widgets/UITrashBin.h"

namespace MyGame::Farm {

using JX::Shell::GuideManager;
using JX::Shell::GuideMessage;

namespace {
void OutlineSelectedPlot(bool on) {
    // The outline goes to the selected plot, whichever land collider the seed touches; with no
    // plot selected nothing happens.
    if (PlantLand* land = FarmManager::StaticSelectedPlantLand()) land->ToggleLandOverlapWithOutlineState(on);
}
} // namespace

void UISeedStickerHandler::Describe(engine::Type<UISeedStickerHandler>& type) {
    type.Base<engine::Component>()
        .Field("_sticker", &UISeedStickerHandler::_sticker)
        .Field("_sender", &UISeedStickerHandler::_sender)
        .Field("_spriteRenderer", &UISeedStickerHandler::_spriteRenderer)
        .Field("_dragCollider", &UISeedStickerHandler::_dragCollider)
        .Field("_trashBin", &UISeedStickerHandler::_trashBin)
        .Field("_seedZoomer", &UISeedStickerHandler::_seedZoomer)
        .Field("_plantInfo", &UISeedStickerHandler::_plantInfo)
        .Field("_landLayerMask", &UISeedStickerHandler::_landLayerMask);
}

DraggableSticker* UISeedStickerHandler::Sticker() const {
    return _sticker.Get();
}

void UISeedStickerHandler::Init() {
    if (DraggableSticker* sticker = _sticker.Get()) sticker->Init();
}

void UISeedStickerHandler::Config(std::string seedGuid) {
    // A blank id leaves the previous seed and the entity's state as they were.
    if (seedGuid.empty()) return;
    _currentSeedGuid = std::move(seedGuid);
    const auto* seed = MyGame::Inventory::InventoryManager::GetSeedData(_currentSeedGuid);
    // For an id the inventory does not know, the old picture and info stay, but the entity is
    // still switched on below.
    if (seed) {
        if (PlantInfoView* info = _plantInfo.Get()) info->Config(seed->SeedName);
        if (engine::VectorSpriteRenderer* sprite = _spriteRenderer.Get())
            sprite->SetSprite(SeedIconOf(seed->SeedName, seed->IsSeedBag));
    }
    GetEntity().SetActive(true);
    // The info stays hidden until the next move finds the seed over the zoomer, even if the move
    // made just before Config had shown it.
    if (PlantInfoView* info = _plantInfo.Get()) info->SetVisible(false);
}

void UISeedStickerHandler::UpdateDraggingPos(const engine::PointerEventData& pointer) {
    // The move comes first, since the three tests below measure the seed where it lies now.
    if (DraggableSticker* sticker = _sticker.Get()) sticker->UpdateDragging(pointer);
    const bool overBin = IsOverlappingTrashBin();
    const bool overZoomer = IsOverlappingZoomer();
    const bool overLand = IsOverlappingLand();
    if (JX::Shell::UITrashBin* bin = _trashBin.Get()) bin->ToggleOutline(overBin);
    if (JX::Shell::UITrashBin* zoomer = _seedZoomer.Get()) zoomer->ToggleOutline(overZoomer);
    if (PlantInfoView* info = _plantInfo.Get()) info->SetVisible(overZoomer);
    // The plot lights up only where a release would sow. A seed over both the land and the bin
    // outlines the bin alone, and NotifyDragEnd checks in the same order.
    OutlineSelectedPlot(overLand && !overBin && !overZoomer);
}

void UISeedStickerHandler::NotifyDragEnd() {
    // The bin wins over the land, and the zoomer blocks sowing. Released over the zoomer or over
    // nothing, the seed is neither used up nor sent.
    if (IsOverlappingTrashBin()) {
        if (engine::Ref<UISeedRemoveConfirmPopOut> popOut = UISeedRemoveConfirmPopOut::Instance()) {
            engine::Ref<UISeedStickerHandler> self(this);
            // The answer comes later, when this seed may no longer be the one held.
            popOut->DoShow(_currentSeedGuid, [self, guid = _currentSeedGuid](bool confirmed) {
                // The seed is used up by the captured id, so a confirmed removal goes through even
                // if this handler is gone by then.
                if (confirmed) MyGame::Inventory::InventoryCountHelper::MarkSeedAsConsumed(guid);
                // If seed A was dropped on the bin and seed B lifted before the answer, the ids
                // differ and B stays current. A refusal clears a matching id as well.
                if (UISeedStickerHandler* handler = self.Get())
                    if (handler->_currentSeedGuid == guid) handler->_currentSeedGuid.clear();
            });
        }
    } else if (IsOverlappingLand() && !IsOverlappingZoomer()) {
        // Cleared before the send: sowing rebuilds the seed list, which may lift another seed.
        std::string guid = std::exchange(_currentSeedGuid, {});
        if (auto* sender = _sender.Get()) sender->Send(PlantConstants::SeedEvent, engine::Value(std::move(guid)));
    }
    // What the drag may have switched on is switched off here, whatever the outcome was.
    OutlineSelectedPlot(false);
    if (PlantInfoView* info = _plantInfo.Get()) info->SetVisible(false);
    if (JX::Shell::UITrashBin* bin = _trashBin.Get()) bin->ToggleOutline(false);
    if (JX::Shell::UITrashBin* zoomer = _seedZoomer.Get()) zoomer->ToggleOutline(false);
    GetEntity().SetActive(false);
}

void UISeedStickerHandler::Show() {
    GetEntity().SetActive(true);
}

void UISeedStickerHandler::Hide() {
    // Puts the seed away without a drop: no target is tested, nothing is sent, and
    // _currentSeedGuid stays as it is.
    OutlineSelectedPlot(false);
    if (DraggableSticker* sticker = _sticker.Get()) sticker->StopDragging();
    GetEntity().SetActive(false);
}

void UISeedStickerHandler::SetDropTargetsActive(bool on) {
    if (JX::Shell::UITrashBin* bin = _trashBin.Get()) bin->GetEntity().SetActive(on);
    if (JX::Shell::UITrashBin* zoomer = _seedZoomer.Get()) zoomer->GetEntity().SetActive(on);
}

bool UISeedStickerHandler::IsOverlappingTrashBin() const {
    // Bin and zoomer do not count before the seed guide is done, so a release where the bin would
    // be can still sow if land lies under it.
    if (!GuideManager::HasCompleteGuide(GuideMessage::S02_SeedGuide)) return false;
    const JX::Shell::UITrashBin* bin = _trashBin.Get();
    return bin && bin->IsScreenBoundsOverlapping(SeedScreenBounds());
}

bool UISeedStickerHandler::IsOverlappingZoomer() const {
    if (!GuideManager::HasCompleteGuide(GuideMessage::S02_SeedGuide)) return false;
    const JX::Shell::UITrashBin* zoomer = _seedZoomer.Get();
    return zoomer && zoomer->IsScreenBoundsOverlapping(SeedScreenBounds());
}

bool UISeedStickerHandler::IsOverlappingLand() const {
    const engine::BoxCollider2D* collider = _dragCollider.Get();
    if (!collider) return false;
    engine::QueryFilter2D filter = engine::QueryFilter2D::Layers(_landLayerMask);
    // One collider on the land layers is enough, however many the seed touches.
    return !collider->Overlapping(filter).empty();
}

engine::Bounds UISeedStickerHandler::SeedBounds() const {
    const engine::BoxCollider2D* collider = _dragCollider.Get();
    if (!collider) return {};
    const engine::Rect box = collider->Bounds();
    // Turns a corner and a size into two corners on z = 0: a box at (1, 2) of 3 by 4 runs from (1,
    // 2, 0) to (4, 6, 0).
    return engine::Bounds::MinMax({box.x, box.y, 0.0f}, {box.x + box.width, box.y + box.height, 0.0f});
}

engine::Bounds UISeedStickerHandler::SeedScreenBounds() const {
    engine::Ref<QV::Brel::Core::CameraController> controller = QV::Brel::Core::CameraController::SceneInstance();
    const engine::Camera* camera = controller ? controller->MainCamera.Get() : nullptr;
    if (!camera) return {};
    const engine::Bounds world = SeedBounds();
    // In the pixels of the screen, as the drop targets measure themselves.
    const int width = engine::Screen::Width(), height = engine::Screen::Height();
    engine::Vector3 a = camera->WorldToScreenPoint(world.Min(), width, height);
    engine::Vector3 b = camera->WorldToScreenPoint(world.Max(), width, height);
    // A screen point carries its depth in z; flattening both corners leaves just their pixels to
    // compare.
    a.z = b.z = 0.0f;
    // The corners are sorted again because the camera may turn or mirror them: (300, 200) and
    // (100, 400) give a box from (100, 200) to (300, 400).
    return engine::Bounds::MinMax(engine::Vector3::Min(a, b), engine::Vector3::Max(a, b));
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::UISeedStickerHandler)
