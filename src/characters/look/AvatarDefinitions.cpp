/*
 * Describes each look definition to the engine's type system and holds the few lookups that take
 * more than reading a field. A Describe names the base type, if there is one, and ties each stored
 * field name to a member; the registrations at the end list the same types. The getters of bags,
 * tops, bottoms and shoes share one helper, which looks for an entry of the asked body build
 * before it takes the definition's own graphic. The field names are the keys of stored data, so a
 * member may be renamed as long as its string stays the same.
 */
#include "characters/look/AvatarBodyDefinitions.h"
#include "characters/look/AvatarCharacterDefinition.h"
#include "characters/look/AvatarFaceDefinitions.h"
#include "characters/look/AvatarMiscDefinitions.h"
#include "characters/look/AvatarOutfitDefinitions.h"
#include "characters/look/AvatarShapeDefinitions.h"
#include "characters/look/AvatarTemplateDefinitions.h"
#include "characters/look/AvatarVisualDefinition.h"

namespace QV::Brel::Core::Avatar {

namespace {

// The pointer to member says which graphic of the entry is wanted, so one body serves every
// override struct. The result is a reference into the map or into the definition, not a copy: it
// holds only while the definition lives and its overrides stay unchanged.
template <class Override, class Map>
const SVGDataObject& Overridden(const Map& overrides, AvatarBodyType bodyType, SVGDataObject Override::*graphic,
                                const SVGDataObject& own) {
    // Finding the entry is the only test; the graphic inside is not looked at. If a top has an
    // entry for Big that fills only FrontGraphic, asking for the back on Big gives the entry's
    // blank BackGraphic and not the top's own.
    if (const Override* entry = overrides.Find(bodyType)) return entry->*graphic;
    // Reached when the build has no entry: with overrides for Big alone, Thin, ThinKid, BigKid and
    // Baby all end here.
    return own;
}

} // namespace

// The name is the last segment of the resource path, so moving a definition to another folder
// keeps its name and renaming the resource changes it. Two definitions in different folders can
// share a name. An ending such as ".asset" would stay in the name, as nothing strips it.
std::string AvatarVisualDefinition::Name() const {
    const std::string& path = ResourcePath();
    size_t slash = path.find_last_of('/');
    // For "hats/Cap" the slash is at 4 and substr(5) gives "Cap". A path without a slash is
    // returned whole, and one that ends in a slash gives an empty name, since substr may start
    // exactly at the end.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The root of the look types: the definitions below reach engine::DataAsset through this one.
// VisualDefinitionType is described like any other field, although the constructors of the
// definitions also pass their kind in.
void AvatarVisualDefinition::Describe(engine::Type<AvatarVisualDefinition>& type) {
    using D = AvatarVisualDefinition;
    type.Base<engine::DataAsset>()
        .Field("VisualDefinitionType", &D::VisualDefinitionType)
        .Field("UserAccessible", &D::UserAccessible)
        .Field("DisableTint", &D::DisableTint)
        .Field("IconGraphic", &D::IconGraphic)
        .Field("IconOutlineGraphic", &D::IconOutlineGraphic);
}

// Types that name this one as their base do not list Graphic again; a second entry for it there
// would describe the same member twice.
void AvatarShapeDefinition::Describe(engine::Type<AvatarShapeDefinition>& type) {
    type.Base<AvatarVisualDefinition>().Field("Graphic", &AvatarShapeDefinition::Graphic);
}

// Adds no field, but as a type of its own it still needs a description and a registration.
void AvatarEyeballPatternDefinition::Describe(engine::Type<AvatarEyeballPatternDefinition>& type) {
    type.Base<AvatarShapeDefinition>();
}

// OpenGraphic stands beside the inherited Graphic, so a mouth carries two drawings.
void AvatarMouthDefinition::Describe(engine::Type<AvatarMouthDefinition>& type) {
    type.Base<AvatarShapeDefinition>().Field("OpenGraphic", &AvatarMouthDefinition::OpenGraphic);
}

// Front and back hair have separate flags, so a hat can hide one and leave the other.
void AvatarHatDefinition::Describe(engine::Type<AvatarHatDefinition>& type) {
    using D = AvatarHatDefinition;
    type.Base<AvatarShapeDefinition>()
        .Field("HideFrontHair", &D::HideFrontHair)
        .Field("HideBackHair", &D::HideBackHair)
        .Field("HangerOffset", &D::HangerOffset);
}

// The hair flags have the same names as those of the hat but are members of this class; a change
// to one type does not reach the other.
void AvatarGlassesDefinition::Describe(engine::Type<AvatarGlassesDefinition>& type) {
    using D = AvatarGlassesDefinition;
    type.Base<AvatarShapeDefinition>()
        .Field("HideHead", &D::HideHead)
        .Field("HideFrontHair", &D::HideFrontHair)
        .Field("HideBackHair", &D::HideBackHair);
}

// The offsets are kept with the head and not with the feature, so one nose or hat can sit
// differently on two heads. A new offset needs its line here to be stored. EmojiBaseColor is the
// one field here that is not an offset.
void AvatarHeadShapeDefinition::Describe(engine::Type<AvatarHeadShapeDefinition>& type) {
    using D = AvatarHeadShapeDefinition;
    type.Base<AvatarShapeDefinition>()
        .Field("CheekOffset", &D::CheekOffset)
        .Field("EyeOffset", &D::EyeOffset)
        .Field("EyebrowOffset", &D::EyebrowOffset)
        .Field("NoseOffset", &D::NoseOffset)
        .Field("MouthOffset", &D::MouthOffset)
        .Field("HairOffset", &D::HairOffset)
        .Field("EarOffset", &D::EarOffset)
        .Field("EyebrowRingOffset", &D::EyebrowRingOffset)
        .Field("NoseRingOffset", &D::NoseRingOffset)
        .Field("EarRingOffset", &D::EarRingOffset)
        .Field("GlassesOffset", &D::GlassesOffset)
        .Field("HatOffset", &D::HatOffset)
        .Field("EmojiBaseColor", &D::EmojiBaseColor);
}

// A plain record without a base; it is the entry type that the bag's Overrides map yields.
void BagOverride::Describe(engine::Type<BagOverride>& type) {
    type.Field("Graphic", &BagOverride::Graphic);
}

// Only the inherited Graphic can differ by build. FoldGraphic has no counterpart in BagOverride.
void AvatarBagDefinition::Describe(engine::Type<AvatarBagDefinition>& type) {
    type.Base<AvatarShapeDefinition>()
        .Field("FoldGraphic", &AvatarBagDefinition::FoldGraphic)
        .Field("Overrides", &AvatarBagDefinition::Overrides);
}

// Drawing code that knows the build should ask here; reading the inherited Graphic directly skips
// the overrides.
const SVGDataObject& AvatarBagDefinition::GetGraphic(AvatarBodyType bodyType) const {
    return Overridden(Overrides, bodyType, &BagOverride::Graphic, Graphic);
}

// The arm is described both whole, as ArmGraphic, and in an upper and a lower piece; the three are
// independent fields, and none is derived from another here.
void AvatarArmSpecShapeDefinition::Describe(engine::Type<AvatarArmSpecShapeDefinition>& type) {
    using D = AvatarArmSpecShapeDefinition;
    type.Base<AvatarVisualDefinition>()
        .Field("ArmUpperGraphic", &D::ArmUpperGraphic)
        .Field("ArmLowerGraphic", &D::ArmLowerGraphic)
        .Field("ArmGraphic", &D::ArmGraphic)
        .Field("HandGraphic", &D::HandGraphic)
        .Field("HideOutfitArm", &D::HideOutfitArm)
        .Field("ShowOriginalOneIfNoHand", &D::ShowOriginalOneIfNoHand);
}

// Built like the arm version, with a whole leg and two pieces, but its second flag is about shoes
// and has no twin there.
void AvatarLegSpecShapeDefinition::Describe(engine::Type<AvatarLegSpecShapeDefinition>& type) {
    using D = AvatarLegSpecShapeDefinition;
    type.Base<AvatarVisualDefinition>()
        .Field("LegUpperGraphic", &D::LegUpperGraphic)
        .Field("LegLowerGraphic", &D::LegLowerGraphic)
        .Field("LegGraphic", &D::LegGraphic)
        .Field("FootGraphic", &D::FootGraphic)
        .Field("HideOutfitLeg", &D::HideOutfitLeg)
        .Field("ShowShoes", &D::ShowShoes);
}

// HandGraphics and HandGraphic are two fields whose keys differ by one letter, so check which one
// is meant before editing. The member AvatarBodyType has the same name as its enum; written
// through D, it means the member.
void AvatarBodyDefinition::Describe(engine::Type<AvatarBodyDefinition>& type) {
    using D = AvatarBodyDefinition;
    type.Base<AvatarVisualDefinition>()
        .Field("AvatarBodyType", &D::AvatarBodyType)
        .Field("BodyGraphic", &D::BodyGraphic)
        .Field("NeckGraphic", &D::NeckGraphic)
        .Field("ArmGraphic", &D::ArmGraphic)
        .Field("ArmUpperGraphic", &D::ArmUpperGraphic)
        .Field("ArmLowerGraphic", &D::ArmLowerGraphic)
        .Field("HandGraphics", &D::HandGraphics)
        .Field("HandGraphic", &D::HandGraphic)
        .Field("LegGraphic", &D::LegGraphic)
        .Field("LegUpperGraphic", &D::LegUpperGraphic)
        .Field("LegLowerGraphic", &D::LegLowerGraphic)
        .Field("FootGraphic", &D::FootGraphic);
}

void LegBodyOverride::Describe(engine::Type<LegBodyOverride>& type) {
    type.Field("FootGraphic", &LegBodyOverride::FootGraphic);
}

// The closed eye has only lashes and a socket of its own; there is no closed form of the white or
// the eyeball. Both radii start at 0 in the class.
void AvatarEyeShapeDefinition::Describe(engine::Type<AvatarEyeShapeDefinition>& type) {
    using D = AvatarEyeShapeDefinition;
    type.Base<AvatarVisualDefinition>()
        .Field("EyeWhiteGraphic", &D::EyeWhiteGraphic)
        .Field("EyeSocketGraphic", &D::EyeSocketGraphic)
        .Field("EyelashGraphic", &D::EyelashGraphic)
        .Field("EyeballShapeGraphic", &D::EyeballShapeGraphic)
        .Field("ClosedEyelashGraphic", &D::ClosedEyelashGraphic)
        .Field("ClosedEyeSocketGraphic", &D::ClosedEyeSocketGraphic)
        .Field("EyeballOffset", &D::EyeballOffset)
        .Field("EyeballMoveRadius", &D::EyeballMoveRadius)
        .Field("EyeballRadius", &D::EyeballRadius)
        .Field("DisableEyelashColorTint", &D::DisableEyelashColorTint);
}

// Moustache and beard are separate graphics, matching the separate tint targets
// FacialHairMoustache and FacialHairBeard.
void AvatarFacialHairShapeDefinition::Describe(engine::Type<AvatarFacialHairShapeDefinition>& type) {
    type.Base<AvatarVisualDefinition>()
        .Field("MoustacheGraphic", &AvatarFacialHairShapeDefinition::MoustacheGraphic)
        .Field("BeardGraphic", &AvatarFacialHairShapeDefinition::BeardGraphic);
}

void AvatarTemplateDefinition::Describe(engine::Type<AvatarTemplateDefinition>& type) {
    type.Base<AvatarVisualDefinition>().Field("Template", &AvatarTemplateDefinition::Template);
}

// Hair takes its content from the template type, so its chain is hair, template, visual
// definition, data asset.
void AvatarHairDefinition::Describe(engine::Type<AvatarHairDefinition>& type) {
    type.Base<AvatarTemplateDefinition>();
}

// Shared by tops and bottoms. Only front and back can vary by build; sleeves, legs and folded
// forms have no place in the entry.
void OutfitBodyOverride::Describe(engine::Type<OutfitBodyOverride>& type) {
    type.Field("FrontGraphic", &OutfitBodyOverride::FrontGraphic)
        .Field("BackGraphic", &OutfitBodyOverride::BackGraphic);
}

void OutfitShoeOverride::Describe(engine::Type<OutfitShoeOverride>& type) {
    type.Field("SockGraphic", &OutfitShoeOverride::SockGraphic).Field("ShoeGraphic", &OutfitShoeOverride::ShoeGraphic);
}

void AvatarNeckAccessoryDefinition::Describe(engine::Type<AvatarNeckAccessoryDefinition>& type) {
    type.Base<AvatarVisualDefinition>().Field("Graphic", &AvatarNeckAccessoryDefinition::Graphic);
}

void AvatarGlovesDefinition::Describe(engine::Type<AvatarGlovesDefinition>& type) {
    using D = AvatarGlovesDefinition;
    type.Base<AvatarVisualDefinition>()
        .Field("HandGraphic", &D::HandGraphic)
        .Field("ArmGraphic", &D::ArmGraphic)
        .Field("ArmLowerGraphic", &D::ArmLowerGraphic)
        .Field("ArmUpperGraphic", &D::ArmUpperGraphic)
        .Field("SingleSide", &D::SingleSide);
}

// Overrides is stored as a field like the graphics, and its entries are described by
// OutfitBodyOverride above.
void AvatarOutfitTopDefinition::Describe(engine::Type<AvatarOutfitTopDefinition>& type) {
    using D = AvatarOutfitTopDefinition;
    type.Base<AvatarVisualDefinition>()
        .Field("FrontGraphic", &D::FrontGraphic)
        .Field("BackGraphic", &D::BackGraphic)
        .Field("ArmGraphic", &D::ArmGraphic)
        .Field("ArmUpperGraphic", &D::ArmUpperGraphic)
        .Field("ArmLowerGraphic", &D::ArmLowerGraphic)
        .Field("FoldGraphic", &D::FoldGraphic)
        .Field("Overrides", &D::Overrides)
        .Field("HideBackGraphic", &D::HideBackGraphic);
}

// The member pointer and the fallback must name the same graphic. Both sides are SVGDataObject, so
// pairing the entry's front with the top's own back would compile and show the wrong drawing on
// builds without an entry.
const SVGDataObject& AvatarOutfitTopDefinition::GetFrontGraphic(AvatarBodyType bodyType) const {
    return Overridden(Overrides, bodyType, &OutfitBodyOverride::FrontGraphic, FrontGraphic);
}

const SVGDataObject& AvatarOutfitTopDefinition::GetBackGraphic(AvatarBodyType bodyType) const {
    return Overridden(Overrides, bodyType, &OutfitBodyOverride::BackGraphic, BackGraphic);
}

void AvatarOutfitBottomDefinition::Describe(engine::Type<AvatarOutfitBottomDefinition>& type) {
    using D = AvatarOutfitBottomDefinition;
    type.Base<AvatarVisualDefinition>()
        .Field("FrontGraphic", &D::FrontGraphic)
        .Field("BackGraphic", &D::BackGraphic)
        .Field("LegGraphic", &D::LegGraphic)
        .Field("LegUpperGraphic", &D::LegUpperGraphic)
        .Field("LegLowerGraphic", &D::LegLowerGraphic)
        .Field("FoldGraphic", &D::FoldGraphic)
        .Field("Overrides", &D::Overrides);
}

// Bottoms use the same entry struct as tops but look in their own map, so a build overridden for a
// top is not thereby overridden for a bottom.
const SVGDataObject& AvatarOutfitBottomDefinition::GetFrontGraphic(AvatarBodyType bodyType) const {
    return Overridden(Overrides, bodyType, &OutfitBodyOverride::FrontGraphic, FrontGraphic);
}

const SVGDataObject& AvatarOutfitBottomDefinition::GetBackGraphic(AvatarBodyType bodyType) const {
    return Overridden(Overrides, bodyType, &OutfitBodyOverride::BackGraphic, BackGraphic);
}

void AvatarOutfitShoeDefinition::Describe(engine::Type<AvatarOutfitShoeDefinition>& type) {
    using D = AvatarOutfitShoeDefinition;
    type.Base<AvatarVisualDefinition>()
        .Field("SockGraphic", &D::SockGraphic)
        .Field("ShoeGraphic", &D::ShoeGraphic)
        .Field("Overrides", &D::Overrides);
}

// Sock and shoe are asked for separately, yet one entry decides both. An entry for Baby that sets
// only ShoeGraphic also replaces the sock, with a blank one.
const SVGDataObject& AvatarOutfitShoeDefinition::GetSockGraphic(AvatarBodyType bodyType) const {
    return Overridden(Overrides, bodyType, &OutfitShoeOverride::SockGraphic, SockGraphic);
}

const SVGDataObject& AvatarOutfitShoeDefinition::GetShoeGraphic(AvatarBodyType bodyType) const {
    return Overridden(Overrides, bodyType, &OutfitShoeOverride::ShoeGraphic, ShoeGraphic);
}

// The pieces are strings that name other definitions, not the definitions themselves, so
// describing a suit does not check that its pieces exist.
void AvatarOutfitSuitDefinition::Describe(engine::Type<AvatarOutfitSuitDefinition>& type) {
    using D = AvatarOutfitSuitDefinition;
    type.Base<AvatarVisualDefinition>()
        .Field("Top", &D::Top)
        .Field("Bottom", &D::Bottom)
        .Field("Shoe", &D::Shoe)
        .Field("Glove", &D::Glove)
        .Field("NeckAccessory", &D::NeckAccessory)
        .Field("Bag", &D::Bag);
}

void AvatarBabyDiaperDefinition::Describe(engine::Type<AvatarBabyDiaperDefinition>& type) {
    using D = AvatarBabyDiaperDefinition;
    type.Base<AvatarVisualDefinition>()
        .Field("BodyGraphic", &D::BodyGraphic)
        .Field("FoldGraphic", &D::FoldGraphic)
        .Field("ShoesGraphic", &D::ShoesGraphic)
        .Field("DraggingGraphic", &D::DraggingGraphic);
}

void AvatarBabySwaddlingDefinition::Describe(engine::Type<AvatarBabySwaddlingDefinition>& type) {
    type.Base<AvatarVisualDefinition>()
        .Field("Graphic", &AvatarBabySwaddlingDefinition::Graphic)
        .Field("FoldGraphic", &AvatarBabySwaddlingDefinition::FoldGraphic);
}

// Graphic and AnimationFrames are independent fields, so an emoji may have either or both. FPS
// starts at 0, so code that divides by it has to test it first.
void AvatarEmojiDefinition::Describe(engine::Type<AvatarEmojiDefinition>& type) {
    using D = AvatarEmojiDefinition;
    type.Base<AvatarVisualDefinition>()
        .Field("UseBaseColor", &D::UseBaseColor)
        .Field("BaseColor", &D::BaseColor)
        .Field("Graphic", &D::Graphic)
        .Field("AnimationFrames", &D::AnimationFrames)
        .Field("FPS", &D::FPS)
        .Field("Loop", &D::Loop);
}

// Icon is separate from the IconGraphic inherited from the base; the two have different keys.
// Category starts as Normal.
void AvatarPoseDefinition::Describe(engine::Type<AvatarPoseDefinition>& type) {
    using D = AvatarPoseDefinition;
    type.Base<AvatarVisualDefinition>()
        .Field("Trigger", &D::Trigger)
        .Field("Category", &D::Category)
        .Field("Icon", &D::Icon);
}

// TintTargets is keyed by region, so a colour lists just the regions it changes. Group starts as
// SkinGroup, the value 0.
void AvatarColorDefinition::Describe(engine::Type<AvatarColorDefinition>& type) {
    type.Base<AvatarVisualDefinition>()
        .Field("Group", &AvatarColorDefinition::Group)
        .Field("TintTargets", &AvatarColorDefinition::TintTargets);
}

// Two keys lead to PresetsData, so if that member is ever split or moved, both lines have to
// follow.
void AvatarCharacterDefinition::Describe(engine::Type<AvatarCharacterDefinition>& type) {
    using D = AvatarCharacterDefinition;
    type.Base<AvatarVisualDefinition>()
        .Field("AnimalType", &D::AnimalType)
        .Field("Data", &D::Data)
        .Field("ConstantData", &D::ConstantData)
        .Field("PresetsData", &D::PresetsData)
        // The older name of the presets; read into the same record.
        .Field("AccessoryPresets", &D::PresetsData);
}

// Each piece is assigned without a test for empty. A suit with a top but an empty Shoe therefore
// clears the character's shoes instead of keeping the earlier ones.
void AvatarCharacterDefinition::SetOutfitSuit(const AvatarOutfitSuitDefinition& suit) {
    Data.OutfitTop = suit.Top;
    Data.OutfitBottom = suit.Bottom;
    Data.OutfitShoes = suit.Shoe;
    // Stores the short name and not the path: a suit at "suits/Sailor" is recorded as "Sailor". It
    // identifies the suit only together with the kind OutfitSuit.
    ConstantData.OutfitSuit = suit.Name();
}

} // namespace QV::Brel::Core::Avatar

// Registration stands outside the namespace and so uses full names. Each type with a Describe
// above has one line here, and a new type needs both. Bases come before the types derived from
// them.
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarVisualDefinition)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarShapeDefinition)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarEyeballPatternDefinition)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarMouthDefinition)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarHatDefinition)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarGlassesDefinition)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarHeadShapeDefinition)
ENGINE_REGISTER(QV::Brel::Core::Avatar::BagOverride)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarBagDefinition)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarArmSpecShapeDefinition)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarLegSpecShapeDefinition)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarBodyDefinition)
ENGINE_REGISTER(QV::Brel::Core::Avatar::LegBodyOverride)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarEyeShapeDefinition)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarFacialHairShapeDefinition)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarTemplateDefinition)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarHairDefinition)
ENGINE_REGISTER(QV::Brel::Core::Avatar::OutfitBodyOverride)
ENGINE_REGISTER(QV::Brel::Core::Avatar::OutfitShoeOverride)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarNeckAccessoryDefinition)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarGlovesDefinition)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarOutfitTopDefinition)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarOutfitBottomDefinition)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarOutfitShoeDefinition)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarOutfitSuitDefinition)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarBabyDiaperDefinition)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarBabySwaddlingDefinition)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarEmojiDefinition)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarPoseDefinition)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarColorDefinition)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarCharacterDefinition)
