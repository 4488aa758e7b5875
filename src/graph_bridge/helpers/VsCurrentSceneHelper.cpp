/*
 * Tells the home scene by whether a house designer instance exists, without asking for the
 * instance itself.
 */
#include "graph_bridge/helpers/VsCurrentSceneHelper.h"

#include "house_designer/designer/HouseDesigner.h"

namespace QV::Brel::Core::VisualScripting {

bool VsCurrentSceneHelper::IsHouseDesignerSceneCurrently() {
    return Kivo::HouseDesigner::HouseDesigner::HasInstance();
}

} // namespace QV::Brel::Core::VisualScripting
