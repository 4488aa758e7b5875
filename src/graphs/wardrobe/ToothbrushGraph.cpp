/*
 * Answers a toothbrush's drag events by looking for animal mouths around the bristles and
 * switching their foam on. It keeps no state of its own and does not switch the foam off.
 */
#include "graphs/wardrobe/ToothbrushGraph.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "items/areas/ActionAreaAnimalMouth.h"

namespace MyGame::Graphs {

using QV::Brel::Core::ActionAreaAnimalMouth;

void ToothbrushGraph::OnEvent(std::string_view name, std::span<const engine::Value>) {
    if (name != "OnItemDragging") return;
    engine::Entity* bristles = Self().Find(BristlesChild);
    if (!bristles) return;
    engine::Vector3 at = bristles->GetTransform().Position();
    std::vector<engine::Ref<ActionAreaAnimalMouth>> mouths;
    // Only x and y count, so a difference in z does not matter. A mouth with two colliders in
    // reach is listed twice and simply gets the same call twice.
    for (const auto& collider : engine::Physics2D::OverlapCircleAll({at.x, at.y}, Reach))
        if (collider)
            if (auto mouth = collider->GetEntity().GetComponent<ActionAreaAnimalMouth>()) mouths.push_back(mouth);
    // Each stroke keeps the foam going; it stops by itself shortly after the last.
    for (const auto& mouth : mouths)
        if (mouth) mouth->ToggleToothBrushEffect(true);
}

} // namespace MyGame::Graphs

ENGINE_REGISTER(MyGame::Graphs::ToothbrushGraph)
