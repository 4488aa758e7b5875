#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "framework/input/raycast/QVRaycastHit.h"
#include "house_designer/furniture/FurnitureController.h"
#include "house_designer/furniture/FurnitureFlipController.h"
#include "house_designer/furniture/FurnitureSounds.h"
#include "house_designer/furniture/FurnitureVisual.h"
#include "items/draggable/ISelectable.h"
#include "items/draggable/ItemVisualParts.h"
#include "scene/camera/INavigable.h"
#include "scene/drag/INaviDraggable.h"
#include "scene/ids/FurniturePlacement.h"
#include "scene/kernel/IInitializeable.h"
#include "scene/rendering/LayerContext.h"
#include "scene/saveable/SaveableObjectStatic.h"

namespace QV::Brel::Kivo::HouseDesigner {

class FurnitureArea;

/// A piece of furniture in the home: a saved object that the player drags onto walls, floors and ceilings in edit
/// mode. Its controller drags it and asks the solver for a spot; the piece relays the moves as its own events, lifts
/// itself above the edit UI while it has no spot, and shows the outline of its state.
class Furniture : public Core::SaveableObjectStatic,
                  public Core::INavigable,
                  public Core::INaviDraggable,
                  public Core::ISelectable,
                  public Core::IPostInitializeAfterHierarchyInitialized {
public:
    static void Describe(engine::Type<Furniture>& type);

    static constexpr std::string_view ClassName = "Furniture";

    // A piece finished its scene initialisation; the designer registers it.
    static engine::Event<Furniture&>& OnFurnitureInitialized();

    engine::Event<Furniture&> WillMove;
    // Area and target empty when the piece will float.
    engine::Event<Furniture&, engine::Ref<FurnitureArea>, engine::Vector3> WillPlace;
    // Area empty when the piece was left floating.
    engine::Event<Furniture&, engine::Ref<FurnitureArea>> OnPlaced;
    engine::Event<Furniture&, engine::Ref<FurnitureArea>> OnMove;
    engine::Event<> OnEnterEditMode;
    engine::Event<> OnExitEditMode;
    engine::Event<> OnEditUITurnedOn;
    engine::Event<> OnEditUITurnedOff;

    // Set-up and the save walk.
    void Initialize() override;
    void GetPostInitializers(std::vector<engine::Ref<Core::IPostInitializeAfterHierarchyInitialized>>& list) override;
    void PostInitializeAfterHierarchyInitialized() override;
    bool MarkedForSaving() const override { return true; }
    void ApplySaveData(const Core::SaveData& data) override;
    std::shared_ptr<Core::SaveData> GetSaveData() override;

    // What the piece is.
    FurniturePlacement Placement() const { return _placement; }
    bool HasFlipped() const;
    engine::Bounds Bounds() const;
    engine::Vector3 DraggingScreenTouchPosition() const;
    engine::Vector3 NaviReferencePosition() const override;
    engine::Entity& GetEntity() const override { return engine::Component::GetEntity(); }
    bool IsPlaced() const;
    FurnitureController* Controller() const { return _controller.Get(); }
    FurnitureVisual* Visual() const { return _visual.Get(); }
    FurnitureSounds* Sounds() const { return _sounds.Get(); }
    FurnitureFlipController* FlipController() const { return _flipController.Get(); }
    const engine::Ref<FurnitureArea>& ParentFurnitureArea() const { return _parentArea; }
    bool HasSetToTop() const { return _hasSetToTop; }

    // Moving and placing.
    void StartDragging(QVCommon::QVRaycastHit hit);
    void TryToPlace();
    void NotifyManuallyMoved();
    void PlaceFurniture(engine::Ref<FurnitureArea> area, engine::Vector3 target, std::function<void()> onComplete);
    // The piece's own landing effect when it overrides the area's; the template may be empty.
    bool TryGetOverridingPlacingFxTemplate(engine::Asset<engine::Template>& fx) const;
    void NotifyWillDestroy();
    void Detach();
    void NotifyAttachedTo(FurnitureArea& area);
    void NotifyDetachedFrom(FurnitureArea& area);
    void TrySetToTop(bool toTop);

    // Edit mode and selection.
    void EnterEditMode();
    void ExitEditMode();
    void EnterDraggingMode() override;
    void ExitDraggingMode() override;
    void EnterSelectedMode() override;
    void ExitSelectedMode() override;

protected:
    void OnDestroy() override;

private:
    void HandleSceneInitialized();
    void HandleControllerWillMove();
    void HandleControllerWillPlace(engine::Ref<FurnitureArea> area, engine::Vector3 target);
    void HandleControllerPlaced(engine::Ref<FurnitureArea> area);
    void HandleControllerMove(engine::Ref<FurnitureArea> area, bool isPlaceable, engine::Vector3 offset);
    void HandleRendererControllerUpdated();
    void SetOutline(Core::OutlineState state);
    void SetOutlineColor(Core::OutlineState state);
    bool IsBelowListAnchor() const;

    engine::Ref<FurnitureController> _controller;
    engine::Ref<FurnitureVisual> _visual;
    engine::Ref<FurnitureSounds> _sounds;
    FurniturePlacement _placement = FurniturePlacement::Floor;
    bool _overridePlacingFx = false;
    engine::Ref<FurnitureFlipController> _flipController;
    engine::Asset<engine::Template> _placingFxTemplate;
    engine::Ref<FurnitureArea> _parentArea;
    Core::LayerContext _layerContext;
    bool _hasSetToTop = false;
    bool _sceneInitializedHandled = false;
};

} // namespace QV::Brel::Kivo::HouseDesigner
