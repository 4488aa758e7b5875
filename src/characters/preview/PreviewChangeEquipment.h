#pragma once

#include <string>
#include <string_view>

#include "characters/look/AvatarEnums.h"
#include "engine/math/Rect.h"
#include "framework/commands/ICommand.h"

namespace QV::Brel::Core::Avatar {

/// Asks the preview's worn items to show one piece: the hat or glasses item, or the item of the piece's own kind,
/// takes the name; the others are left alone. Bounds holds the box of the last item that changed.
class PreviewChangeEquipment : public JX::FromBrel::Utils::ICommand {
public:
    static constexpr std::string_view ClassName = "PreviewChangeEquipment";

    // The one shared command, now carrying that piece.
    static PreviewChangeEquipment& GetStatic(AvatarVisualDefinitionType type, std::string_view name);

    void Accept(JX::FromBrel::Utils::ICommandExecutor& executor) override;

    AvatarVisualDefinitionType Type() const { return _type; }
    const std::string& Name() const { return _name; }
    engine::Bounds Bounds;

private:
    AvatarVisualDefinitionType _type = AvatarVisualDefinitionType::None;
    std::string _name;
};

} // namespace QV::Brel::Core::Avatar
