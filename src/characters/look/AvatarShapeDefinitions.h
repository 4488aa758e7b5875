#pragma once

#include "characters/look/AvatarVisualDefinition.h"
#include "characters/look/EnumMap.h"
#include "engine/math/Vector.h"

namespace QV::Brel::Core::Avatar {

/// A face part drawn from one graphic: eyebrows, nose, ears, face traits, cheeks, face decorations. Its kind is
/// authored.
class AvatarShapeDefinition : public AvatarVisualDefinition {
public:
    static void Describe(engine::Type<AvatarShapeDefinition>& type);
    AvatarShapeDefinition() = default;

    SVGDataObject Graphic;

protected:
    explicit AvatarShapeDefinition(AvatarVisualDefinitionType type) : AvatarVisualDefinition(type) {}
};

/// The pattern laid over an eyeball; never tinted.
class AvatarEyeballPatternDefinition : public AvatarShapeDefinition {
public:
    static void Describe(engine::Type<AvatarEyeballPatternDefinition>& type);
    AvatarEyeballPatternDefinition() : AvatarShapeDefinition(AvatarVisualDefinitionType::EyeballPattern) {}
};

/// A mouth: `Graphic` closed, `OpenGraphic` open.
class AvatarMouthDefinition : public AvatarShapeDefinition {
public:
    static void Describe(engine::Type<AvatarMouthDefinition>& type);
    AvatarMouthDefinition() : AvatarShapeDefinition(AvatarVisualDefinitionType::MouthShape) {}

    SVGDataObject OpenGraphic;
};

/// A hat, worn as an item in the head's hat area.
class AvatarHatDefinition : public AvatarShapeDefinition {
public:
    static void Describe(engine::Type<AvatarHatDefinition>& type);
    AvatarHatDefinition() : AvatarShapeDefinition(AvatarVisualDefinitionType::Hat) {}

    bool HideFrontHair = false;
    bool HideBackHair = false;
    engine::Vector2 HangerOffset;
};

/// A pair of glasses or a mask, worn as an item in the head's glasses area.
class AvatarGlassesDefinition : public AvatarShapeDefinition {
public:
    static void Describe(engine::Type<AvatarGlassesDefinition>& type);
    AvatarGlassesDefinition() : AvatarShapeDefinition(AvatarVisualDefinitionType::Glasses) {}

    bool HideHead = false;
    bool HideFrontHair = false;
    bool HideBackHair = false;
};

/// A head: its graphic and where the face parts sit on it. The left part of a pair takes an offset, the right one its
/// mirror.
class AvatarHeadShapeDefinition : public AvatarShapeDefinition {
public:
    static void Describe(engine::Type<AvatarHeadShapeDefinition>& type);
    AvatarHeadShapeDefinition() : AvatarShapeDefinition(AvatarVisualDefinitionType::HeadShape) {}

    engine::Vector2 CheekOffset;
    engine::Vector2 EyeOffset;
    engine::Vector2 EyebrowOffset;
    engine::Vector2 NoseOffset;
    engine::Vector2 MouthOffset;
    engine::Vector2 HairOffset;
    engine::Vector2 EarOffset;
    engine::Vector2 EyebrowRingOffset;
    engine::Vector2 NoseRingOffset;
    engine::Vector2 EarRingOffset;
    engine::Vector2 GlassesOffset;
    engine::Vector2 HatOffset;
    // Laid under an emoji.
    SVGDataObject EmojiBaseColor;
};

/// How a bag is drawn on one body build.
struct BagOverride {
    static void Describe(engine::Type<BagOverride>& type);
    SVGDataObject Graphic;
};
using BagOverrides = EnumMap<AvatarBodyType, BagOverride>;

/// A bag: worn on the body, folded while it lies in the scene.
class AvatarBagDefinition : public AvatarShapeDefinition {
public:
    static void Describe(engine::Type<AvatarBagDefinition>& type);
    AvatarBagDefinition() : AvatarShapeDefinition(AvatarVisualDefinitionType::Bag) {}

    // The build's own graphic when the build has an entry, even an empty one; else `Graphic`.
    const SVGDataObject& GetGraphic(AvatarBodyType bodyType) const;

    SVGDataObject FoldGraphic;
    BagOverrides Overrides;
};

} // namespace QV::Brel::Core::Avatar
