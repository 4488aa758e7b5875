/*
 * Reacts to the two selection events by showing one of two child tabs and hiding the other; only
 * the change to selected plays a hop. Other events are ignored, and a missing child is skipped.
 */
#include "graphs/home/CategoryButtonGraph.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "graph_bridge/helpers/TweenGraphHelper.h"
#include "house_designer/ui/FurnitureCategoryBar.h"

namespace MyGame::Graphs {

using QV::Brel::Core::VisualScripting::TweenGraphHelper;
using QV::Brel::Kivo::HouseDesigner::FurnitureCategoryBar;

void CategoryButtonGraph::OnEvent(std::string_view name, std::span<const engine::Value>) {
    if (name == FurnitureCategoryBar::OnSelectedEvent)
        Select(true);
    else if (name == "OnUnselected")
        Select(false);
}

void CategoryButtonGraph::Select(bool selected) {
    if (engine::Entity* raised = Self().Find(SelectedChild)) raised->SetActive(selected);
    if (engine::Entity* plain = Self().Find(UnselectedChild)) plain->SetActive(!selected);
    if (!selected) return;
    engine::Transform& transform = Self().GetTransform();
    // A hop still running from an earlier selection is stopped and the scale set back to 1, so the
    // new punch starts from full size and not from a half-finished one.
    TweenGraphHelper::KillTween(transform);
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    TweenGraphHelper::DOPunchScale(transform, {0.08f, 0.08f, 0.0f}, 4, 0.25f, engine::Ease::OutQuad);
}

} // namespace MyGame::Graphs

ENGINE_REGISTER(MyGame::Graphs::CategoryButtonGraph)
