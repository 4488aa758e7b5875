/*
 * Turns the attaching of a hair tool to a character's hat place into one command that changes the
 * character's look. The component found on this entity decides which: a dye sends its colour and a
 * cutter sends a haircut. The dye is looked for first, so a tool with both acts as a dye.
 */
#include "graphs/wardrobe/HairToolGraph.h"

#include "characters/commands/AvatarLookCommands.h"
#include "framework/commands/ICommandExecutor.h"
#include "items/areas/ActionAreaDecoration.h"
#include "items/hairtools/ItemHairColorChanger.h"
#include "items/hairtools/ItemHairCutter.h"
#include "scene/saveable/SaveableObject.h"

namespace MyGame::Graphs {

using QV::Brel::Core::ActionArea;
using QV::Brel::Core::ActionAreaHat;
using QV::Brel::Core::ItemHairColorChanger;
using QV::Brel::Core::ItemHairCutter;
using QV::Brel::Core::SaveableObject;
using QV::Brel::Core::Avatar::AvatarVisualDefinitionType;
using QV::Brel::Core::Avatar::Commands::AvatarChangeVisual;

void HairToolGraph::OnEvent(std::string_view name, std::span<const engine::Value> arguments) {
    // The tool lands on the head: the character's hat place has taken it.
    if (name != "OnItemAttachedToAnimal" || arguments.size() < 3) return;
    auto* animal = arguments[1].Get<SaveableObject*>();
    auto* area = arguments[2].Get<ActionArea*>();
    // The event carries general types, so the casts check that the animal can run commands and
    // that the area is a hat place. A null pointer casts to null, so a missing animal or area ends
    // here too.
    auto* character = dynamic_cast<JX::FromBrel::Utils::ICommandExecutor*>(animal);
    if (!character || !dynamic_cast<ActionAreaHat*>(area)) return;
    if (auto dye = Self().GetComponent<ItemHairColorChanger>()) {
        // A dye without a colour has nothing to give.
        if (dye->Color().Name().empty()) return;
        character->ExecuteCommand(AvatarChangeVisual::GetStaticForColor(dye->Color().Name(), dye->Color().Density));
    } else if (Self().GetComponent<ItemHairCutter>()) {
        // The cutter sends the same cut each time, whatever hair the character has.
        character->ExecuteCommand(AvatarChangeVisual::GetStatic(AvatarVisualDefinitionType::Hair, ShortCut));
    }
}

} // namespace MyGame::Graphs

ENGINE_REGISTER(MyGame::Graphs::HairToolGraph)
