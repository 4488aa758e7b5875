#pragma once

#include <array>
#include <string>

#include "engine/reflect/Type.h"
#include "house_designer/designer/FurnitureSpawnRequest.h"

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

} // namespace QV::Brel::Kivo::HouseDesigner
