/*
 * Defines the enumerations of the look code and gives each a compile-time table of value and name
 * pairs, returned by a Describe overload that is chosen by the enum's type. The two enums whose
 * values are single bits, AvatarBodyPart and AvatarLimpVisibility, also get operators, so that
 * they can be combined into masks. A new enumerator takes two edits, one in the enum and one in
 * its table.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/reflect/Type.h"

// The enumerations that the look code shares. Their values are stored in saves and compared as numbers: never renumber.
namespace QV::Brel::Core::Avatar {

/// The kind of a look definition; a definition's name means something only within its kind.
enum class AvatarVisualDefinitionType : int {
    // The numbers come in blocks with holes: 204 is not used, nor are 14 to 99 or 400 and 401. Do
    // not use the value as an array index or loop from the first to the last.
    None = 0,
    Character = 1,
    HeadShape = 2,
    EyeShape = 3,
    EyebrowShape = 4,
    NoseShape = 5,
    MouthShape = 6,
    EarShape = 7,
    FacialHairShape = 8,
    FaceTraitsShape = 9,
    CheekShape = 10,
    ArmSpecShape = 11,
    LegSpecShape = 12,
    EyeballPattern = 13,
    Body = 100,
    Hair = 101,
    OutfitSuit = 200,
    Hat = 201,
    Glasses = 202,
    Gloves = 203,
    NeckAccessory = 205,
    Top = 206,
    Bottom = 207,
    Shoes = 208,
    FaceDecoration = 209,
    Emoji = 210,
    Pose = 211,
    Bag = 212,
    Color = 300,
    BabyDiaper = 402,
    BabySwaddling = 403,
};

// The parameter has no name because only its type matters; the value passed in is never read.
constexpr auto Describe(AvatarVisualDefinitionType) {
    using T = AvatarVisualDefinitionType;
    using E = engine::EnumName<T>;
    // The array takes its length from the list, so an enumerator left out here still compiles and
    // simply has no name. The same holds for the other tables below.
    return std::array{E{T::None, "None"},
                      E{T::Character, "Character"},
                      E{T::HeadShape, "HeadShape"},
                      E{T::EyeShape, "EyeShape"},
                      E{T::EyebrowShape, "EyebrowShape"},
                      E{T::NoseShape, "NoseShape"},
                      E{T::MouthShape, "MouthShape"},
                      E{T::EarShape, "EarShape"},
                      E{T::FacialHairShape, "FacialHairShape"},
                      E{T::FaceTraitsShape, "FaceTraitsShape"},
                      E{T::CheekShape, "CheekShape"},
                      E{T::ArmSpecShape, "ArmSpecShape"},
                      E{T::LegSpecShape, "LegSpecShape"},
                      E{T::EyeballPattern, "EyeballPattern"},
                      E{T::Body, "Body"},
                      E{T::Hair, "Hair"},
                      E{T::OutfitSuit, "OutfitSuit"},
                      E{T::Hat, "Hat"},
                      E{T::Glasses, "Glasses"},
                      E{T::Gloves, "Gloves"},
                      E{T::NeckAccessory, "NeckAccessory"},
                      E{T::Top, "Top"},
                      E{T::Bottom, "Bottom"},
                      E{T::Shoes, "Shoes"},
                      E{T::FaceDecoration, "FaceDecoration"},
                      E{T::Emoji, "Emoji"},
                      E{T::Pose, "Pose"},
                      E{T::Bag, "Bag"},
                      E{T::Color, "Color"},
                      E{T::BabyDiaper, "BabyDiaper"},
                      E{T::BabySwaddling, "BabySwaddling"}};
}

/// One bit per drawable region: as a mask a set bit lets the region show; alone it names a body part in commands,
/// effects and events.
enum class AvatarBodyPart : int32_t {
    // As a mask this hides everything. As a part it is contained in every mask, so HasPart with
    // None is true even for an empty mask.
    None = 0,
    // From here each value is double the one before, up to RightEye at 524288, which is bit 19.
    // The next free bit is 1048576.
    Base = 1,
    LeftHand = 2,
    RightHand = 4,
    Hat = 8,
    Glasses = 16,
    Mouth = 32,
    Hip = 64,
    LeftArm = 128,
    RightArm = 256,
    LeftLeg = 512,
    RightLeg = 1024,
    LeftFoot = 2048,
    RightFoot = 4096,
    FrontHair = 8192,
    BackHair = 16384,
    Head = 32768,
    Neck = 65536,
    HeadTop = 131072,
    LeftEye = 262144,
    RightEye = 524288,
    // Every bit set: everything may show.
    All = -1,
};

// Only single regions, None and All have names. A combination such as LeftHand with RightHand,
// value 6, is a valid mask but is not in this table.
constexpr auto Describe(AvatarBodyPart) {
    using T = AvatarBodyPart;
    using E = engine::EnumName<T>;
    return std::array{E{T::None, "None"},
                      E{T::Base, "Base"},
                      E{T::LeftHand, "LeftHand"},
                      E{T::RightHand, "RightHand"},
                      E{T::Hat, "Hat"},
                      E{T::Glasses, "Glasses"},
                      E{T::Mouth, "Mouth"},
                      E{T::Hip, "Hip"},
                      E{T::LeftArm, "LeftArm"},
                      E{T::RightArm, "RightArm"},
                      E{T::LeftLeg, "LeftLeg"},
                      E{T::RightLeg, "RightLeg"},
                      E{T::LeftFoot, "LeftFoot"},
                      E{T::RightFoot, "RightFoot"},
                      E{T::FrontHair, "FrontHair"},
                      E{T::BackHair, "BackHair"},
                      E{T::Head, "Head"},
                      E{T::Neck, "Neck"},
                      E{T::HeadTop, "HeadTop"},
                      E{T::LeftEye, "LeftEye"},
                      E{T::RightEye, "RightEye"},
                      E{T::All, "All"}};
}

// A scoped enum has no bit operators of its own, hence the casts. LeftArm with RightArm gives 128
// + 256 = 384, which the enum can hold although no enumerator has that value, because its
// underlying type is fixed.
constexpr AvatarBodyPart operator|(AvatarBodyPart a, AvatarBodyPart b) {
    return AvatarBodyPart(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr AvatarBodyPart operator&(AvatarBodyPart a, AvatarBodyPart b) {
    return AvatarBodyPart(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
// Flips all 32 bits, including those that no region uses. The inverse of Hat is -9, and All & ~Hat
// is also -9: everything but bit 3. The inverse of None equals All.
constexpr AvatarBodyPart operator~(AvatarBodyPart a) {
    return AvatarBodyPart(~static_cast<int32_t>(a));
}
// Together with ~ this hides a region: mask &= ~AvatarBodyPart::Hat clears that bit and leaves the
// rest.
constexpr AvatarBodyPart& operator&=(AvatarBodyPart& a, AvatarBodyPart b) {
    return a = a & b;
}
// The counterpart that shows a region again; setting a bit that is already set changes nothing.
constexpr AvatarBodyPart& operator|=(AvatarBodyPart& a, AvatarBodyPart b) {
    return a = a | b;
}
// Whether the mask has every bit of `part`.
constexpr bool HasPart(AvatarBodyPart mask, AvatarBodyPart part) {
    // Compares with part and not with zero, which matters for combined parts. With mask LeftArm
    // (128) and part LeftArm | RightArm (384) the overlap is 128, so the answer is false; a test
    // against zero would say true.
    return (mask & part) == part;
}

/// The body build; each has its own avatar template.
enum class AvatarBodyType : int { Thin = 0, Big = 1, ThinKid = 2, BigKid = 3, Baby = 4 };

// These builds are also the keys of the Overrides maps of tops, bottoms and shoes.
constexpr auto Describe(AvatarBodyType) {
    using T = AvatarBodyType;
    using E = engine::EnumName<T>;
    return std::array{E{T::Thin, "Thin"}, E{T::Big, "Big"}, E{T::ThinKid, "ThinKid"}, E{T::BigKid, "BigKid"},
                      E{T::Baby, "Baby"}};
}

/// What a colour definition colours.
enum class AvatarTintGroup : int { SkinGroup = 0, HairGroup = 1, FacialHairGroup = 2, EyesGroup = 3, EyebrowGroup = 4 };

// SkinGroup has the value 0, so a zeroed group reads as skin; there is no enumerator for no group.
constexpr auto Describe(AvatarTintGroup) {
    using T = AvatarTintGroup;
    using E = engine::EnumName<T>;
    return std::array{E{T::SkinGroup, "SkinGroup"}, E{T::HairGroup, "HairGroup"},
                      E{T::FacialHairGroup, "FacialHairGroup"}, E{T::EyesGroup, "EyesGroup"},
                      E{T::EyebrowGroup, "EyebrowGroup"}};
}

/// A region that a colour definition recolours with a set of channel colours of its own.
enum class AvatarTintTarget : int {
    // The numbering jumps from 10 to 100. It is also unrelated to AvatarBodyPart: FrontHair is 8
    // here and 8192 there, so convert by name and never by cast.
    Face = 0,
    Ear = 1,
    Nose = 2,
    EyeWhite = 3,
    Eyelash = 4,
    Eyebrow = 5,
    FacialHairMoustache = 6,
    FacialHairBeard = 7,
    FrontHair = 8,
    Eyeball = 9,
    BackHair = 10,
    Body = 100,
    Legs = 101,
    Arms = 102,
};

constexpr auto Describe(AvatarTintTarget) {
    using T = AvatarTintTarget;
    using E = engine::EnumName<T>;
    return std::array{E{T::Face, "Face"},
                      E{T::Ear, "Ear"},
                      E{T::Nose, "Nose"},
                      E{T::EyeWhite, "EyeWhite"},
                      E{T::Eyelash, "Eyelash"},
                      E{T::Eyebrow, "Eyebrow"},
                      E{T::FacialHairMoustache, "FacialHairMoustache"},
                      E{T::FacialHairBeard, "FacialHairBeard"},
                      E{T::FrontHair, "FrontHair"},
                      E{T::Eyeball, "Eyeball"},
                      E{T::BackHair, "BackHair"},
                      E{T::Body, "Body"},
                      E{T::Legs, "Legs"},
                      E{T::Arms, "Arms"}};
}

/// The keys of a pose command's parameters.
enum class AvatarPoseParameter : int {
    // Zero is a real key here, not an empty one: a value-initialised parameter means
    // ArmLockingAngle.
    ArmLockingAngle = 0,
    SleepDirection = 1,
    AnimatingPose = 2,
    Immediate = 3,
    MatchingTarget = 4,
    MatchingPosition = 5,
    MatchingDuration = 6,
    MatchingTransform = 7,
};

constexpr auto Describe(AvatarPoseParameter) {
    using T = AvatarPoseParameter;
    using E = engine::EnumName<T>;
    return std::array{E{T::ArmLockingAngle, "ArmLockingAngle"},   E{T::SleepDirection, "SleepDirection"},
                      E{T::AnimatingPose, "AnimatingPose"},       E{T::Immediate, "Immediate"},
                      E{T::MatchingTarget, "MatchingTarget"},     E{T::MatchingPosition, "MatchingPosition"},
                      E{T::MatchingDuration, "MatchingDuration"}, E{T::MatchingTransform, "MatchingTransform"}};
}

/// The limbs that the floppy-limb controller draws.
enum class AvatarLimpVisibility : int { None = 0, LeftArm = 1, RightArm = 2, LeftLeg = 4, RightLeg = 8, Head = 16 };

// The values are bits of their own numbering: LeftArm is 1 here but 128 in AvatarBodyPart, so the
// two kinds of mask cannot be exchanged by a cast.
constexpr auto Describe(AvatarLimpVisibility) {
    using T = AvatarLimpVisibility;
    using E = engine::EnumName<T>;
    return std::array{E{T::None, "None"},       E{T::LeftArm, "LeftArm"},   E{T::RightArm, "RightArm"},
                      E{T::LeftLeg, "LeftLeg"}, E{T::RightLeg, "RightLeg"}, E{T::Head, "Head"}};
}

// LeftArm with RightLeg gives 1 + 8 = 9, a valid mask without a name in the table above.
constexpr AvatarLimpVisibility operator|(AvatarLimpVisibility a, AvatarLimpVisibility b) {
    return AvatarLimpVisibility(static_cast<int>(a) | static_cast<int>(b));
}
// Test a limb by comparing the result with None: 9 & 8 is 8, so RightLeg is in that mask, while 9
// & 16 is 0, so Head is not. This enum has no ~ or compound operators.
constexpr AvatarLimpVisibility operator&(AvatarLimpVisibility a, AvatarLimpVisibility b) {
    return AvatarLimpVisibility(static_cast<int>(a) & static_cast<int>(b));
}

/// The groups of pose definitions that a random pose is drawn from.
enum class PoseCategory : int { Normal = 0, Cheer = 1, Dance = 2, Dress = 3, Yoga = 4, Idle = 5, PoseAction = 6 };

// Normal is 0 and is also the category a pose definition starts with, so a pose that sets none
// counts as Normal.
constexpr auto Describe(PoseCategory) {
    using T = PoseCategory;
    using E = engine::EnumName<T>;
    return std::array{E{T::Normal, "Normal"}, E{T::Cheer, "Cheer"}, E{T::Dance, "Dance"},          E{T::Dress, "Dress"},
                      E{T::Yoga, "Yoga"},     E{T::Idle, "Idle"},   E{T::PoseAction, "PoseAction"}};
}

} // namespace QV::Brel::Core::Avatar
