#pragma once

#include <array>
#include <string>

#include "engine/reflect/Type.h"
#include "house_designer/catalogue/FurnitureReference.h"

namespace QVCommon {
class QVTouch;
}

namespace QV::Brel::Kivo::HouseDesigner {

/// How a list icon was used: tapped, or pulled out of the list.
enum class ActionTrigger { Clicking = 0, Dragging = 1 };
constexpr auto Describe(ActionTrigger) {
    using E = engine::EnumName<ActionTrigger>;
    return std::array{E{ActionTrigger::Clicking, "Clicking"}, E{ActionTrigger::Dragging, "Dragging"}};
}

/// One gesture on a list icon, with the finger that made it.
struct TriggerAction {
    ActionTrigger TriggerType = ActionTrigger::Clicking;
    // The live record of the finger; null when the finger had no record any more. Not owned.
    QVCommon::QVTouch* Touch = nullptr;
    // The catalogue row's resource path.
    std::string FurnitureID;
};

/// Where a piece asked for from the list appears: in the middle of the view, or under the finger that pulled it.
enum class SpawnRequestType { ScreenCenter = 0, Dragging = 1 };
constexpr auto Describe(SpawnRequestType) {
    using E = engine::EnumName<SpawnRequestType>;
    return std::array{E{SpawnRequestType::ScreenCenter, "ScreenCenter"}, E{SpawnRequestType::Dragging, "Dragging"}};
}

/// What the owned-furniture list asks the house designer to spawn. A `Dragging` request always carries a touch:
/// the list turns a pull-out whose finger is gone into a `ScreenCenter` one.
struct FurnitureSpawnRequest {
    FurnitureReference Reference;
    SpawnRequestType RequestType = SpawnRequestType::ScreenCenter;
    // Not owned; valid during the call that hands the request on.
    QVCommon::QVTouch* Touch = nullptr;
};

} // namespace QV::Brel::Kivo::HouseDesigner
