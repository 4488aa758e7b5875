#pragma once

#include <array>

#include "engine/reflect/Type.h"
#include "house_designer/catalogue/FurnitureReference.h"

namespace QVCommon {
class QVTouch;
}

namespace QV::Brel::Kivo::HouseDesigner {

/// Where a piece pulled out of the owned-furniture list appears: in the middle of the view, or under the finger that
/// pulled it, which then drags it on.
enum class SpawnRequestType { ScreenCenter = 0, Dragging = 1 };

constexpr auto Describe(SpawnRequestType) {
    using N = engine::EnumName<SpawnRequestType>;
    return std::array{N{SpawnRequestType::ScreenCenter, "ScreenCenter"}, N{SpawnRequestType::Dragging, "Dragging"}};
}

/// What the owned-furniture list asks the house designer to set out.
struct FurnitureSpawnRequest {
    FurnitureReference Reference;
    SpawnRequestType RequestType = SpawnRequestType::ScreenCenter;
    // The finger that pulled the icon out; the input keeps the record alive while the finger is down. A dragging
    // request without one is served as a screen-centre one.
    QVCommon::QVTouch* Touch = nullptr;
};

} // namespace QV::Brel::Kivo::HouseDesigner
