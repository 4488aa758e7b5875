#pragma once

#include "characters/look/AvatarVisualDefinition.h"
#include "engine/math/Vector.h"

namespace QV::Brel::Core::Avatar {

/// An eye: white, socket, lashes and the eyeball's outline, open and closed, and how far the eyeball may roam.
class AvatarEyeShapeDefinition : public AvatarVisualDefinition {
public:
    static void Describe(engine::Type<AvatarEyeShapeDefinition>& type);
    AvatarEyeShapeDefinition() : AvatarVisualDefinition(AvatarVisualDefinitionType::EyeShape) {}

    SVGDataObject EyeWhiteGraphic;
    SVGDataObject EyeSocketGraphic;
    SVGDataObject EyelashGraphic;
    SVGDataObject EyeballShapeGraphic;
    SVGDataObject ClosedEyelashGraphic;
    SVGDataObject ClosedEyeSocketGraphic;
    engine::Vector2 EyeballOffset;
    float EyeballMoveRadius = 0.0f;
    float EyeballRadius = 0.0f;
    bool DisableEyelashColorTint = false;
};

/// A moustache and a beard.
class AvatarFacialHairShapeDefinition : public AvatarVisualDefinition {
public:
    static void Describe(engine::Type<AvatarFacialHairShapeDefinition>& type);
    AvatarFacialHairShapeDefinition() : AvatarVisualDefinition(AvatarVisualDefinitionType::FacialHairShape) {}

    SVGDataObject MoustacheGraphic;
    SVGDataObject BeardGraphic;
};

} // namespace QV::Brel::Core::Avatar
