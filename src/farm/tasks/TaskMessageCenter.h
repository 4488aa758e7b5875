#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/kernel/MessageCenter.h"

namespace MyGame::Tasks {

/// The message centre of tasks: "FinishKey" carries the id of an event that was just finished.
class TaskMessageCenter {
public:
    static constexpr std::string_view FinishKey = "FinishKey";

    static JX::Message::MessageCenter& Ins();

    // Both record the id as finished and announce it.
    static void FinishedBuildingKey(const std::string& buildingID);
    static void FinishLandUnlockKey(const std::string& landID);
};

/// The ids of the events the player has finished, for the keyed tasks. Nothing stores them yet: they last while the
/// game runs.
class FinishedEventManager {
public:
    static const std::vector<std::string>& FinishedEventIds();
    static bool HasFinished(std::string_view buildingId);
    // Records the id once and sends "FinishKey" with it.
    static void MarkFinished(const std::string& eventID);
    static void Clear();
};

} // namespace MyGame::Tasks
