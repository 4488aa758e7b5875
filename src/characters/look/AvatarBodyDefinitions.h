#pragma once

#include <array>

#include "characters/look/AvatarVisualDefinition.h"
#include "characters/look/EnumMap.h"

namespace QV::Brel::Core::Avatar {

/// Fixed numbers of the look.
struct AvatarConstants {
    static constexpr int HandShapeCount = 8;
};

/// A special arm, drawn instead of the body's own: a prosthesis, a cast, a wing.
class AvatarArmSpecShapeDefinition : public AvatarVisualDefinition {
public:
    static void Describe(engine::Type<AvatarArmSpecShapeDefinition>& type);
    AvatarArmSpecShapeDefinition() : AvatarVisualDefinition(AvatarVisualDefinitionType::ArmSpecShape) {}

    SVGDataObject ArmUpperGraphic;
    SVGDataObject ArmLowerGraphic;
    SVGDataObject ArmGraphic;
    SVGDataObject HandGraphic;
    // Sleeves and gloves on this side are hidden.
    bool HideOutfitArm = false;
    // Without a hand graphic the body's hand still shows.
    bool ShowOriginalOneIfNoHand = false;
};

/// A special leg, drawn instead of the body's own.
class AvatarLegSpecShapeDefinition : public AvatarVisualDefinition {
public:
    static void Describe(engine::Type<AvatarLegSpecShapeDefinition>& type);
    AvatarLegSpecShapeDefinition() : AvatarVisualDefinition(AvatarVisualDefinitionType::LegSpecShape) {}

    SVGDataObject LegUpperGraphic;
    SVGDataObject LegLowerGraphic;
    SVGDataObject LegGraphic;
    SVGDataObject FootGraphic;
    // The trouser leg on this side is hidden.
    bool HideOutfitLeg = false;
    // Sock and shoe on this side show.
    bool ShowShoes = false;
};

/// A body build's torso, neck and limbs. A limb is drawn whole or in an upper and a lower piece; the graphics it lacks
/// stay empty.
class AvatarBodyDefinition : public AvatarVisualDefinition {
public:
    static void Describe(engine::Type<AvatarBodyDefinition>& type);
    AvatarBodyDefinition() : AvatarVisualDefinition(AvatarVisualDefinitionType::Body) {}

    // Named like its type, as the stored form has it.
    QV::Brel::Core::Avatar::AvatarBodyType AvatarBodyType = QV::Brel::Core::Avatar::AvatarBodyType::Thin;
    SVGDataObject BodyGraphic;
    SVGDataObject NeckGraphic;
    SVGDataObject ArmGraphic;
    SVGDataObject ArmUpperGraphic;
    SVGDataObject ArmLowerGraphic;
    // One per hand shape.
    std::array<SVGDataObject, AvatarConstants::HandShapeCount> HandGraphics;
    SVGDataObject HandGraphic;
    SVGDataObject LegGraphic;
    SVGDataObject LegUpperGraphic;
    SVGDataObject LegLowerGraphic;
    SVGDataObject FootGraphic;
};

/// How a foot is drawn on one body build (a stored form that no definition uses yet).
struct LegBodyOverride {
    static void Describe(engine::Type<LegBodyOverride>& type);
    SVGDataObject FootGraphic;
};
using LegBodyOverrides = EnumMap<AvatarBodyType, LegBodyOverride>;

} // namespace QV::Brel::Core::Avatar
