/*
 * Passes a tap on to the television's screen component, unless the house designer scene is current
 * and in edit mode. In other scenes the edit mode question is not asked.
 */
#include "graphs/home/TVScreenGraph.h"

#include "engine/core/Entity.h"
#include "graph_bridge/helpers/VsCurrentSceneHelper.h"
#include "house_designer/designer/HouseDesigner.h"
#include "house_designer/world/TVScreen.h"

namespace MyGame::Graphs {

using QV::Brel::Core::VisualScripting::VsCurrentSceneHelper;
using QV::Brel::Kivo::HouseDesigner::HouseDesigner;
using QV::Brel::Kivo::HouseDesigner::TVScreen;

void TVScreenGraph::OnEvent(std::string_view name, std::span<const engine::Value>) {
    if (name != "OnTouchAndRelease") return;
    // In edit mode a tap picks the piece up for moving, not the remote.
    if (VsCurrentSceneHelper::IsHouseDesignerSceneCurrently() && HouseDesigner::Instance()->IsEditMode()) return;
    // A screen on this entity or below it is taken first, and one above it only as a fallback. If
    // neither is found, the tap does nothing.
    engine::Ref<TVScreen> screen = Self().GetComponentInChildren<TVScreen>(true);
    if (!screen) screen = Self().GetComponentInParent<TVScreen>(true);
    if (screen) screen->ChangeToNextProgram();
}

} // namespace MyGame::Graphs

ENGINE_REGISTER(MyGame::Graphs::TVScreenGraph)
