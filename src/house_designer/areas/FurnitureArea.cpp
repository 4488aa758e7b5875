/*
 * Takes furniture into an attach area, moves it to its spot and keeps its draw order.
 * PlaceFurniture attaches and sorts first, then starts two tweens, one for the motion and one that
 * times the landing effect. The attach area's added and removed events do the bookkeeping: they
 * add or drop the subscription to the piece's WillMove, which leads to DetachFurniture. Tweens are
 * cached under their piece so that detaching can stop them, and those left over are killed on
 * destruction.
 */
#include "house_designer/areas/FurnitureArea.h"

#include <algorithm>

#include "engine/async/Routine.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/render/SortingLayer.h"
#include "engine/tween/Tween.h"
#include "house_designer/catalogue/HouseDesignerConstants.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "house_designer/furniture/Furniture.h"
#include "house_designer/furniture/PlacingFXPlayer.h"
#include "items/effects/EffectController.h"
#include "scene/root/LocalSceneManager.h"

namespace QV::Brel::Kivo::HouseDesigner {

void FurnitureArea::Describe(engine::Type<FurnitureArea>& type) {
    type.Base<engine::Component>()
        .Field("_placement", &FurnitureArea::_placement)
        .Field("_associatedArea", &FurnitureArea::_associatedArea)
        .Field("_useCustomLayerForDecorations", &FurnitureArea::_useCustomLayerForDecorations)
        .Field("_decorationLayerName", &FurnitureArea::_decorationLayerName)
        .Field("_groundSortingOrderOffset", &FurnitureArea::_groundSortingOrderOffset)
        .Field("_placingFXPlayer", &FurnitureArea::_placingFXPlayer);
}

void FurnitureArea::Initialize() {
    if (!engine::Application::IsPlaying()) return;
    Core::LocalSceneManager::StaticOnSceneInitializedAdd(this, &FurnitureArea::HandleSceneInitialized);
}

void FurnitureArea::HandleSceneInitialized() {
    // Unsubscribing makes this a one-time pass. Pieces already held are sorted at the place where
    // they stand, with no tween or landing effect.
    Core::LocalSceneManager::StaticOnSceneInitializedRemove(this, &FurnitureArea::HandleSceneInitialized);
    Core::ActionAreaAttach* area = _associatedArea.Get();
    if (!area) return;
    area->ForEachPossessedObject<Furniture>(
        [this](Furniture& piece) { SortInArea(piece, piece.GetTransform().Position()); });
}

void FurnitureArea::OnEnable() {
    if (Core::ActionAreaAttach* area = _associatedArea.Get()) {
        area->OnPossessedObjectAdded.Add(this, &FurnitureArea::HandlePossessedObjectAdded);
        area->OnPossessedObjectRemoved.Add(this, &FurnitureArea::HandlePossessedObjectRemoved);
    }
}

void FurnitureArea::OnDisable() {
    if (Core::ActionAreaAttach* area = _associatedArea.Get()) {
        area->OnPossessedObjectAdded.Remove(this, &FurnitureArea::HandlePossessedObjectAdded);
        area->OnPossessedObjectRemoved.Remove(this, &FurnitureArea::HandlePossessedObjectRemoved);
    }
}

void FurnitureArea::OnDestroy() {
    _tweenCache.KillAll(false);
}

void FurnitureArea::HandlePossessedObjectAdded(Core::SaveableObject& obj) {
    // An added object is parented to the area whether or not it is furniture; the steps after the
    // cast are for Furniture alone.
    if (Core::ActionAreaAttach* area = _associatedArea.Get()) obj.GetTransform().SetParent(&area->GetTransform(), true);
    auto* piece = dynamic_cast<Furniture*>(&obj);
    if (!piece) return;
    // Remove before Add leaves a single subscription even when the same piece is reported as added
    // twice.
    piece->WillMove.Remove(this, &FurnitureArea::HandlePieceWillMove);
    piece->WillMove.Add(this, &FurnitureArea::HandlePieceWillMove);
    piece->NotifyAttachedTo(*this);
}

void FurnitureArea::HandlePossessedObjectRemoved(Core::SaveableObject& obj) {
    auto* piece = dynamic_cast<Furniture*>(&obj);
    if (!piece) return;
    // Undoes the AddOrUpdate in SortInArea, so later sorting passes no longer count this piece.
    _sortingByPositionAlgo.Remove(piece);
    piece->WillMove.Remove(this, &FurnitureArea::HandlePieceWillMove);
    piece->NotifyDetachedFrom(*this);
}

void FurnitureArea::HandlePieceWillMove(Furniture& piece) {
    DetachFurniture(piece);
}

void FurnitureArea::AttachFurniture(Furniture& piece, engine::Vector3 targetPosition) {
    if (Core::ActionAreaAttach* area = _associatedArea.Get()) area->AddPossessedObject(piece);
    SortInArea(piece, targetPosition);
}

void FurnitureArea::DetachFurniture(Furniture& piece) {
    // Stops a placement still under way; otherwise its move tween would go on pulling the piece
    // towards the old target after it has left the area.
    _tweenCache.KillAndRemoveByTarget(&piece, false);
    if (Core::ActionAreaAttach* area = _associatedArea.Get()) area->RemovePossessedObject(piece);
}

void FurnitureArea::SortInArea(Furniture& piece, engine::Vector3 position) {
    Core::ActionAreaAttach* area = _associatedArea.Get();
    if (!area) return;
    if (!HouseDesignerConstants::HasCustomSort(piece.Placement())) {
        area->SortInArea(piece, position);
        return;
    }
    _sortingByPositionAlgo.AddOrUpdate(GetTransform(), &piece, {position.x, position.y});
    int layer = 0;
    int baseOrder = 0;
    // On a custom layer the offset is the whole base order. On the area's own layer it is added to
    // the area's order, so an order of 20 with an offset of 5 gives 25. A custom layer name that
    // is not found falls back to Default.
    if (_useCustomLayerForDecorations) {
        layer =
            static_cast<int>(engine::SortingLayerNamed(_decorationLayerName).value_or(engine::SortingLayer::Default));
        baseOrder = _groundSortingOrderOffset;
    } else {
        layer = area->GetSortingLayerValue();
        baseOrder = area->GetOrderInLayer() + _groundSortingOrderOffset;
    }
    _sortingByPositionAlgo.UpdateSortingLayers(layer, baseOrder, &GetEntity());
}

float FurnitureArea::GetMovingDuration(engine::Vector3 offset) {
    return offset.Magnitude() / HouseDesignerDatabase::Instance().SnappingSpeed();
}

void FurnitureArea::PlaceFurniture(Furniture& piece, engine::Vector3 targetPosition, std::function<void()> onComplete) {
    // Done before the motion starts, so the piece is already held by the area and sorted for its
    // target while it travels.
    AttachFurniture(piece, targetPosition);
    const float duration = GetMovingDuration(targetPosition - piece.GetTransform().Position());
    engine::Ref<Furniture> pieceRef(&piece);
    engine::Ref<FurnitureArea> self(this);
    engine::Sequence fx = engine::Tween::NewSequence();
    // At a snapping speed of 10, a distance of 5 takes 0.5 seconds and the effect starts at 0.4. A
    // move shorter than the lead would give a negative wait, which is raised to 0, so the effect
    // starts at once.
    fx.AppendInterval(std::max(duration - PlacingFxLead, 0.0f));
    // The callback runs later, when the area or the piece may be gone, so it holds Refs and tests
    // both.
    fx.AppendCallback([self, pieceRef, targetPosition] {
        if (self && pieceRef) self->PlayPlacingFx(*pieceRef, targetPosition);
    });
    fx.SetTarget(piece);
    _tweenCache.AddWithTarget(&piece, fx);
    engine::TweenHandle move = engine::Tween::Move(piece.GetTransform(), targetPosition, duration);
    move.SetEase(engine::Ease::OutQuad);
    move.SetTarget(piece);
    move.OnUpdate([pieceRef] {
        if (pieceRef) pieceRef->NotifyManuallyMoved();
    });
    move.OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
    _tweenCache.AddWithTarget(&piece, move);
}

void FurnitureArea::PlayPlacingFx(Furniture& piece, engine::Vector3 targetPosition) {
    engine::Entity* made = nullptr;
    engine::Asset<engine::Template> own;
    // A true result with an empty template means no landing effect at all; the shared one is not
    // used in its place.
    if (piece.TryGetOverridingPlacingFxTemplate(own)) {
        if (!own) return;
        made = &engine::Instantiate(*own, nullptr, targetPosition);
        made->GetTransform().SetRotation(engine::Quaternion::Identity());
        if (auto effect = made->GetComponent<Core::EffectController>()) effect->Play(0.0f);
    } else {
        if (!_placingFXPlayer) return;
        made = &engine::Instantiate(*_placingFXPlayer, nullptr, targetPosition);
        made->GetTransform().SetRotation(engine::Quaternion::Identity());
        // The last argument is the piece's order plus its sorting height, so an order of 10 and a
        // height of 3 pass 13.
        if (auto player = made->GetComponent<PlacingFXPlayer>())
            player->Play(piece.Bounds(), piece.GetSortingLayerValue(),
                         piece.GetOrderInLayer() + piece.GetSortingOrderHeightInLayer());
    }
    engine::Ref<engine::Entity> effect(made);
    // The effect is made without a parent, so this timer is what removes it; the Ref covers an
    // effect that is already gone by then.
    engine::Invoke(*this, PlacingFxLifetime, [effect] {
        if (effect) engine::Runtime::Destroy(*effect);
    });
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::FurnitureArea)
