#pragma once

#include "characters/look/AvatarVisualDefinition.h"
#include "framework/kernel/AssetDataObject.h"

namespace QV::Brel::Core::Avatar {

/// A look part made from an entity template rather than drawn from graphics.
class AvatarTemplateDefinition : public AvatarVisualDefinition {
public:
    static void Describe(engine::Type<AvatarTemplateDefinition>& type);
    AvatarTemplateDefinition() = default;

    QVFramework::Common::AssetDataObject::TemplateDataObject Template;

protected:
    explicit AvatarTemplateDefinition(AvatarVisualDefinitionType type) : AvatarVisualDefinition(type) {}
};

/// A hair style: its template is the hair object with its front and back pieces.
class AvatarHairDefinition : public AvatarTemplateDefinition {
public:
    static void Describe(engine::Type<AvatarHairDefinition>& type);
    AvatarHairDefinition() : AvatarTemplateDefinition(AvatarVisualDefinitionType::Hair) {}
};

} // namespace QV::Brel::Core::Avatar
