/*
 * Two lookups shared by the kitchen graphs: whether edit mode is on, and which component of an
 * entity is its switch.
 */
#include "graphs/kitchen/KitchenGraphs.h"

#include "graph_bridge/helpers/VsCurrentSceneHelper.h"
#include "house_designer/designer/HouseDesigner.h"
#include "items/components/IToggleable.h"

namespace MyGame::Graphs::Kitchen {

bool IsEditing() {
    using QV::Brel::Kivo::HouseDesigner::HouseDesigner;
    // Outside this scene, or without a designer, the answer is false.
    if (!QV::Brel::Core::VisualScripting::VsCurrentSceneHelper::IsHouseDesignerSceneCurrently()) return false;
    auto designer = HouseDesigner::Instance();
    return designer && designer->IsEditMode();
}

QV::Brel::Core::IToggleable* SwitchOf(const engine::Entity& entity) {
    // The first component that implements the interface wins; children are not searched.
    for (engine::Component* component : entity.AllComponents())
        if (auto* toggleable = dynamic_cast<QV::Brel::Core::IToggleable*>(component)) return toggleable;
    return nullptr;
}

} // namespace MyGame::Graphs::Kitchen
