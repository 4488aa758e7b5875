#pragma once

#include "engine/math/Vector.h"
#include "graph_bridge/events/GraphCustomEventProxy.h"
#include "house_designer/furniture/Furniture.h"

namespace QV::Brel::Core::VisualScripting {

/// Passes a furniture piece's move, place, edit-mode and selection events on to the graphs of its receiver.
class FurnitureGraphCustomEventProxy : public GraphCustomEventProxy<Kivo::HouseDesigner::Furniture> {
public:
    static void Describe(engine::Type<FurnitureGraphCustomEventProxy>& type);

private:
    using Piece = Kivo::HouseDesigner::Furniture;
    using Area = engine::Ref<Kivo::HouseDesigner::FurnitureArea>;

    void OnEnable() override;
    void OnDisable() override;

    void HandleWillMove(Piece& piece);
    void HandleWillPlace(Piece& piece, Area area, engine::Vector3 target);
    void HandleOnMove(Piece& piece, Area area);
    void HandleOnPlaced(Piece& piece, Area area);
    void HandleEnterEditMode();
    void HandleExitEditMode();
    void HandleEditUITurnedOn();
    void HandleEditUITurnedOff();
};

} // namespace QV::Brel::Core::VisualScripting
