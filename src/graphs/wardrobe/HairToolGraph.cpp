#include "graphs/wardrobe/HairToolGraph.h"

#include "characters/commands/AvatarCommandSender.h"
#include "characters/commands/AvatarLookCommands.h"
#include "graphs/kitchen/KitchenGraphs.h"
#include "items/hairtools/ItemHairColorChanger.h"
#include "items/hairtools/ItemHairCutter.h"

namespace MyGame::Graphs {

using QV::Brel::Core::ItemHairColorChanger;
using QV::Brel::Core::ItemHairCutter;
using QV::Brel::Core::Avatar::AvatarCommandSender;
using QV::Brel::Core::Avatar::AvatarVisualDefinitionType;
using QV::Brel::Core::Avatar::Commands::AvatarChangeVisual;

void HairToolGraph::OnEvent(std::string_view name, std::span<const engine::Value>) {
    if (name != "OnItemDragEnd" || Kitchen::IsEditing()) return;
    engine::Entity* tip = Self().Find(TipChild);
    engine::Ref<AvatarCommandSender> sender = tip ? tip->GetComponent<AvatarCommandSender>() : nullptr;
    if (!sender) return;
    if (auto dye = Self().GetComponent<ItemHairColorChanger>()) {
        // A dye without a colour has nothing to give.
        if (dye->Color().Name().empty()) return;
        sender->Send(AvatarChangeVisual::GetStaticForColor(dye->Color().Name(), dye->Color().Density));
    } else if (Self().GetComponent<ItemHairCutter>()) {
        sender->Send(AvatarChangeVisual::GetStatic(AvatarVisualDefinitionType::Hair, ShortCut));
    }
}

} // namespace MyGame::Graphs

ENGINE_REGISTER(MyGame::Graphs::HairToolGraph)
