/*
 * Records finished event ids in one list for the whole program and announces them to the listening
 * tasks.
 */
#include "farm/tasks/TaskMessageCenter.h"

#include <algorithm>

namespace MyGame::Tasks {

namespace {

std::vector<std::string>& Finished() {
    static std::vector<std::string> ids;
    return ids;
}

} // namespace

JX::Message::MessageCenter& TaskMessageCenter::Ins() {
    // Made on first use, so callers do not depend on the order in which globals are set up.
    static JX::Message::MessageCenter center;
    return center;
}

void TaskMessageCenter::FinishedBuildingKey(const std::string& buildingID) {
    FinishedEventManager::MarkFinished(buildingID);
}

void TaskMessageCenter::FinishLandUnlockKey(const std::string& landID) {
    FinishedEventManager::MarkFinished(landID);
}

const std::vector<std::string>& FinishedEventManager::FinishedEventIds() {
    return Finished();
}

bool FinishedEventManager::HasFinished(std::string_view buildingId) {
    return std::ranges::find(Finished(), buildingId) != Finished().end();
}

void FinishedEventManager::MarkFinished(const std::string& eventID) {
    // The id is stored before the message goes out because receivers ask HasFinished while
    // handling it. Finishing "barn" twice stores it once but sends twice.
    if (!HasFinished(eventID)) Finished().push_back(eventID);
    TaskMessageCenter::Ins().Send(TaskMessageCenter::FinishKey, eventID);
}

void FinishedEventManager::Clear() {
    Finished().clear();
}

} // namespace MyGame::Tasks
