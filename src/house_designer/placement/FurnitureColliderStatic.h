#pragma once

#include "house_designer/placement/FurnitureColliderBase.h"

namespace QV::Brel::Kivo::HouseDesigner {

/// A fixed furniture box: part of the room, or the stand-in that holds a dragged piece's target spot.
class FurnitureColliderStatic : public FurnitureColliderBase {
public:
    static void Describe(engine::Type<FurnitureColliderStatic>& type);

protected:
    void OnMade() override;

private:
    FurniturePlacement _staticPlacement = FurniturePlacement::Static;
};

} // namespace QV::Brel::Kivo::HouseDesigner
