/*
 * Listens for the edit mode events and shows or hides one buttons entity, which is looked up
 * afresh each time. Showing grows it from nothing to full size, while hiding takes effect at once.
 */
#include "graphs/home/EditButtonsGraph.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/graph/Variables.h"
#include "engine/tween/Tween.h"
#include "graph_bridge/helpers/TweenGraphHelper.h"

namespace MyGame::Graphs {

using QV::Brel::Core::VisualScripting::TweenGraphHelper;

engine::Entity* EditButtonsGraph::Buttons() const {
    engine::Ref<engine::Variables> variables = Self().GetComponent<engine::Variables>();
    // The variable wins whenever it exists, and its value is returned as it is; the child is
    // searched for only when there is no such variable.
    if (variables && variables->Has(ButtonsVariable)) return variables->Get(ButtonsVariable).Get<engine::Entity*>();
    return Self().Find(ButtonsChild);
}

void EditButtonsGraph::OnEvent(std::string_view name, std::span<const engine::Value>) {
    if (name == "OnEditUITurnedOn")
        Show(true);
    else if (name == "OnEditUITurnedOff" || name == "OnExitEditMode")
        Show(false);
}

void EditButtonsGraph::Show(bool show) {
    engine::Entity* buttons = Buttons();
    if (!buttons) return;
    engine::Transform& transform = buttons->GetTransform();
    // A pop still running would go on writing the scale, so it is ended before either branch sets
    // its own.
    TweenGraphHelper::KillTween(transform);
    if (!show) {
        transform.SetLocalScale({1.0f, 1.0f, 1.0f});
        buttons->SetActive(false);
        return;
    }
    buttons->SetActive(true);
    transform.SetLocalScale({0.0f, 0.0f, 1.0f});
    TweenGraphHelper::DoScale(transform, {1.0f, 1.0f, 1.0f}, PopSeconds, engine::Ease::OutBack);
}

} // namespace MyGame::Graphs

ENGINE_REGISTER(MyGame::Graphs::EditButtonsGraph)
