#pragma once

#include <string>

#include "characters/look/AvatarVisualDefinition.h"
#include "characters/look/EnumMap.h"

namespace QV::Brel::Core::Avatar {

/// How a top or bottom is drawn on one body build.
struct OutfitBodyOverride {
    static void Describe(engine::Type<OutfitBodyOverride>& type);
    SVGDataObject FrontGraphic;
    SVGDataObject BackGraphic;
};
using OutfitBodyOverrides = EnumMap<AvatarBodyType, OutfitBodyOverride>;

/// How shoes are drawn on one body build.
struct OutfitShoeOverride {
    static void Describe(engine::Type<OutfitShoeOverride>& type);
    SVGDataObject SockGraphic;
    SVGDataObject ShoeGraphic;
};
using OutfitShoeOverrides = EnumMap<AvatarBodyType, OutfitShoeOverride>;

// Overridden graphics: a build that has an entry takes the entry's graphic, even an empty one, else the definition's
// own. An entry never falls back field by field.

/// A scarf, a tie, a necklace.
class AvatarNeckAccessoryDefinition : public AvatarVisualDefinition {
public:
    static void Describe(engine::Type<AvatarNeckAccessoryDefinition>& type);
    AvatarNeckAccessoryDefinition() : AvatarVisualDefinition(AvatarVisualDefinitionType::NeckAccessory) {}

    SVGDataObject Graphic;
};

/// Gloves, drawn over the hands and arms; a single-sided one is worn on the left only.
class AvatarGlovesDefinition : public AvatarVisualDefinition {
public:
    static void Describe(engine::Type<AvatarGlovesDefinition>& type);
    AvatarGlovesDefinition() : AvatarVisualDefinition(AvatarVisualDefinitionType::Gloves) {}

    SVGDataObject HandGraphic;
    SVGDataObject ArmGraphic;
    SVGDataObject ArmLowerGraphic;
    SVGDataObject ArmUpperGraphic;
    bool SingleSide = false;
};

/// A top with its sleeves, and the folded form it has while it lies in the scene.
class AvatarOutfitTopDefinition : public AvatarVisualDefinition {
public:
    static void Describe(engine::Type<AvatarOutfitTopDefinition>& type);
    AvatarOutfitTopDefinition() : AvatarVisualDefinition(AvatarVisualDefinitionType::Top) {}

    const SVGDataObject& GetFrontGraphic(AvatarBodyType bodyType) const;
    const SVGDataObject& GetBackGraphic(AvatarBodyType bodyType) const;

    SVGDataObject FrontGraphic;
    SVGDataObject BackGraphic;
    SVGDataObject ArmGraphic;
    SVGDataObject ArmUpperGraphic;
    SVGDataObject ArmLowerGraphic;
    SVGDataObject FoldGraphic;
    OutfitBodyOverrides Overrides;
    bool HideBackGraphic = false;
};

/// Trousers, shorts or a skirt with their legs, and the folded form.
class AvatarOutfitBottomDefinition : public AvatarVisualDefinition {
public:
    static void Describe(engine::Type<AvatarOutfitBottomDefinition>& type);
    AvatarOutfitBottomDefinition() : AvatarVisualDefinition(AvatarVisualDefinitionType::Bottom) {}

    const SVGDataObject& GetFrontGraphic(AvatarBodyType bodyType) const;
    const SVGDataObject& GetBackGraphic(AvatarBodyType bodyType) const;

    SVGDataObject FrontGraphic;
    SVGDataObject BackGraphic;
    SVGDataObject LegGraphic;
    SVGDataObject LegUpperGraphic;
    SVGDataObject LegLowerGraphic;
    SVGDataObject FoldGraphic;
    OutfitBodyOverrides Overrides;
};

/// A pair of shoes with their socks.
class AvatarOutfitShoeDefinition : public AvatarVisualDefinition {
public:
    static void Describe(engine::Type<AvatarOutfitShoeDefinition>& type);
    AvatarOutfitShoeDefinition() : AvatarVisualDefinition(AvatarVisualDefinitionType::Shoes) {}

    const SVGDataObject& GetSockGraphic(AvatarBodyType bodyType) const;
    const SVGDataObject& GetShoeGraphic(AvatarBodyType bodyType) const;

    SVGDataObject SockGraphic;
    SVGDataObject ShoeGraphic;
    OutfitShoeOverrides Overrides;
};

/// A whole outfit by the names of its pieces; any may be empty.
class AvatarOutfitSuitDefinition : public AvatarVisualDefinition {
public:
    static void Describe(engine::Type<AvatarOutfitSuitDefinition>& type);
    AvatarOutfitSuitDefinition() : AvatarVisualDefinition(AvatarVisualDefinitionType::OutfitSuit) {}

    std::string Top;
    std::string Bottom;
    std::string Shoe;
    std::string Glove;
    std::string NeckAccessory;
    std::string Bag;
};

/// A baby's diaper with its booties, folded and held forms.
class AvatarBabyDiaperDefinition : public AvatarVisualDefinition {
public:
    static void Describe(engine::Type<AvatarBabyDiaperDefinition>& type);
    AvatarBabyDiaperDefinition() : AvatarVisualDefinition(AvatarVisualDefinitionType::BabyDiaper) {}

    SVGDataObject BodyGraphic;
    SVGDataObject FoldGraphic;
    SVGDataObject ShoesGraphic;
    SVGDataObject DraggingGraphic;
};

/// A baby's swaddling blanket.
class AvatarBabySwaddlingDefinition : public AvatarVisualDefinition {
public:
    static void Describe(engine::Type<AvatarBabySwaddlingDefinition>& type);
    AvatarBabySwaddlingDefinition() : AvatarVisualDefinition(AvatarVisualDefinitionType::BabySwaddling) {}

    SVGDataObject Graphic;
    SVGDataObject FoldGraphic;
};

} // namespace QV::Brel::Core::Avatar
