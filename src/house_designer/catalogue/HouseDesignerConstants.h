#pragma once

#include "scene/ids/FurniturePlacement.h"

namespace QV::Brel::Kivo::HouseDesigner {

/// The rules of placement kinds: which are decorations, which may overlap what, and what an area accepts.
struct HouseDesignerConstants {
    static bool IsDecoration(FurniturePlacement placement);
    // Such pieces are ordered by the area that holds them.
    static bool HasCustomSort(FurniturePlacement placement);
    // A ceiling piece is final once its spot on the ceiling is found.
    static bool ShouldCheckOverlapping(FurniturePlacement placement);
    // Whether a piece of kind `placement` must keep clear of a collider of kind `otherPlacement`.
    static bool ShouldCheckOverlapping(FurniturePlacement placement, FurniturePlacement otherPlacement);
    // An area accepts a piece when every bit of the piece's kind is among the area's.
    static bool Accepts(FurniturePlacement areaPlacement, FurniturePlacement piecePlacement);
};

} // namespace QV::Brel::Kivo::HouseDesigner
