#pragma once

#include <string_view>

#include "characters/look/AvatarCharacterData.h"
#include "characters/look/AvatarEnums.h"
#include "characters/look/ColorReference.h"

namespace QV::Brel::Core::Avatar {

/// What a picker's previews do to a look: write a candidate definition into a look record so that a preview rig can
/// draw the character with it, and tell whether a record already shows one. Names resolve in the visual database.
class AvatarRTUtils {
public:
    static constexpr std::string_view ClassName = "AvatarRTUtils";

    // Sets the record's fields that show a definition of that kind to the name; kinds a look does not name, and a
    // colour the database does not list, change nothing.
    static void UpdateCharacterData(AvatarCharacterData& data, AvatarVisualDefinitionType type, std::string_view name);
    // Whether the record shows the definition already. Outfit suits and cheeks never count as shown.
    static bool IsSelected(const AvatarCharacterData& data, AvatarVisualDefinitionType type, std::string_view name);
    static bool IsSelected(const AvatarAccessoryPresetsData& data, AvatarVisualDefinitionType type,
                           std::string_view name);
    // The colour slot of the reference's colour takes the whole reference, name and density.
    static void UpdateColorData(AvatarCharacterData& data, const ColorReference& colorReference);
    static void UpdatePresetsData(AvatarAccessoryPresetsData& presets, AvatarVisualDefinitionType type,
                                  std::string_view name);
    // Each arm named in the parts wears the shape, or takes it off when it wears it already.
    static void UpdateArmSpecData(AvatarCharacterData& data, std::string_view name, AvatarBodyPart bodyParts);
    static void UpdateLegSpecData(AvatarCharacterData& data, std::string_view name, AvatarBodyPart bodyParts);

    // The record's colour of a tint group.
    static ColorReference& ColorSlot(AvatarCharacterData& data, AvatarTintGroup group);
    static const ColorReference& ColorSlot(const AvatarCharacterData& data, AvatarTintGroup group);
};

} // namespace QV::Brel::Core::Avatar
