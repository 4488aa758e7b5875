/*
 * Answers questions about placement kinds with stateless functions, some comparing whole values
 * and one testing single bits.
 */
#include "house_designer/catalogue/HouseDesignerConstants.h"

namespace QV::Brel::Kivo::HouseDesigner {

// Compares whole values, so a kind that combines several of these falls to the default and is no
// decoration.
bool HouseDesignerConstants::IsDecoration(FurniturePlacement placement) {
    switch (placement) {
    case FurniturePlacement::WallDecoration:
    case FurniturePlacement::FloorDecoration:
    case FurniturePlacement::Ceiling:
    case FurniturePlacement::Curtain: return true;
    default: return false;
    }
}

bool HouseDesignerConstants::HasCustomSort(FurniturePlacement placement) {
    return placement == FurniturePlacement::FloorDecoration;
}

bool HouseDesignerConstants::ShouldCheckOverlapping(FurniturePlacement placement) {
    return placement != FurniturePlacement::Ceiling;
}

// The order of the arguments matters: a Curtain must keep clear of a Placeholder, yet a
// Placeholder need not keep clear of a Curtain.
bool HouseDesignerConstants::ShouldCheckOverlapping(FurniturePlacement placement, FurniturePlacement otherPlacement) {
    if (otherPlacement == FurniturePlacement::Static || otherPlacement == FurniturePlacement::Placeholder) return true;
    if (placement == FurniturePlacement::WallDecoration) return otherPlacement == FurniturePlacement::WallDecoration;
    if (placement == FurniturePlacement::FloorDecoration || placement == FurniturePlacement::Curtain) return false;
    return !IsDecoration(otherPlacement);
}

// An area of WallDecoration and Curtain takes a Curtain, but a Curtain area refuses a piece of
// both kinds, as the WallDecoration bit is left over.
bool HouseDesignerConstants::Accepts(FurniturePlacement areaPlacement, FurniturePlacement piecePlacement) {
    return (piecePlacement & ~areaPlacement) == FurniturePlacement::None;
}

} // namespace QV::Brel::Kivo::HouseDesigner
