#pragma once

#include <string>

#include "characters/coloring/SVGDataObject.h"
#include "characters/look/AvatarEnums.h"
#include "engine/assets/Resources.h"

namespace QV::Brel::Core::Avatar {

/// One choice of a look part: a data asset of one kind holding the graphics and flags of that choice. Its name is the
/// last segment of its resource path, unique within its kind.
class AvatarVisualDefinition : public engine::DataAsset {
public:
    static void Describe(engine::Type<AvatarVisualDefinition>& type);

    // "Hair_Bob" for "tables/Avatar/Hair/Hair_Bob".
    std::string Name() const;

    AvatarVisualDefinitionType VisualDefinitionType = AvatarVisualDefinitionType::None;
    // Whether the player may pick it.
    bool UserAccessible = true;
    // Parts drawn from it keep their authored colours.
    bool DisableTint = false;
    SVGDataObject IconGraphic;
    SVGDataObject IconOutlineGraphic;

protected:
    AvatarVisualDefinition() = default;
    explicit AvatarVisualDefinition(AvatarVisualDefinitionType type) : VisualDefinitionType(type) {}
};

} // namespace QV::Brel::Core::Avatar
