#pragma once

#include <functional>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "framework/helpers/TweenCache.h"
#include "items/areas/ActionAreaAttach.h"
#include "scene/ids/FurniturePlacement.h"
#include "scene/kernel/IInitializeable.h"
#include "scene/rendering/ObjectSortingByPositionAlgo.h"

namespace QV::Brel::Kivo::HouseDesigner {

class Furniture;

/// A wall, floor or ceiling of the home that takes pieces of certain kinds. Its attach area holds the pieces, so the
/// scene save keeps them; it carries a released piece onto its spot, shows the landing effect and orders the floor
/// decorations by when they were laid.
class FurnitureArea : public engine::Component, public Core::IInitializeable {
public:
    static void Describe(engine::Type<FurnitureArea>& type);

    static constexpr std::string_view ClassName = "FurnitureArea";
    // Seconds before arrival at which the landing effect starts.
    static constexpr float PlacingFxLead = 0.1f;
    // Seconds a landing effect stays before it is destroyed.
    static constexpr float PlacingFxLifetime = 2.0f;

    void Initialize() override;

    FurniturePlacement Placement() const { return _placement; }
    Core::ActionAreaAttach* AssociatedArea() const { return _associatedArea.Get(); }

    void AttachFurniture(Furniture& piece, engine::Vector3 targetPosition);
    void DetachFurniture(Furniture& piece);
    void SortInArea(Furniture& piece, engine::Vector3 position);
    // Attaches at once and tweens the piece to its target; `onComplete` runs when it arrives.
    void PlaceFurniture(Furniture& piece, engine::Vector3 targetPosition, std::function<void()> onComplete);
    void PlayPlacingFx(Furniture& piece, engine::Vector3 targetPosition);
    // Seconds to travel `offset` at the catalogue's snapping speed.
    static float GetMovingDuration(engine::Vector3 offset);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HandleSceneInitialized();
    void HandlePossessedObjectAdded(Core::SaveableObject& obj);
    void HandlePossessedObjectRemoved(Core::SaveableObject& obj);
    void HandlePieceWillMove(Furniture& piece);

    FurniturePlacement _placement = FurniturePlacement::None;
    engine::Ref<Core::ActionAreaAttach> _associatedArea;
    bool _useCustomLayerForDecorations = false;
    std::string _decorationLayerName = "Default";
    int _groundSortingOrderOffset = 0;
    engine::Asset<engine::Template> _placingFXPlayer;
    JX::Common::TweenCache _tweenCache;
    Core::Rendering::ObjectSortingByPositionAlgo _sortingByPositionAlgo{
        Core::Rendering::ObjectSortingByPositionAlgo::SortType::ByAddedTime};
};

} // namespace QV::Brel::Kivo::HouseDesigner
