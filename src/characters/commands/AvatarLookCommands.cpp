/*
 * Changes single parts of a look, applies a whole look record, or collects the current look back
 * into one. AvatarChangeVisual carries one kind and one name; each part acts on the kinds it
 * handles and lets the others pass, so one command can visit all parts. AvatarSetData and
 * AvatarUpdateData keep only a pointer to the caller's record, which must outlive the command. The
 * GetStatic commands reuse one instance per class, so a new call overwrites the values of the
 * last.
 */
#include "characters/commands/AvatarLookCommands.h"

#include "characters/database/AvatarVisualDefinitionTypeHelper.h"
#include "characters/head/AvatarEye.h"
#include "characters/head/AvatarHair.h"
#include "characters/head/AvatarHead.h"
#include "characters/outfit/AvatarAccessoryPresets.h"
#include "characters/outfit/AvatarBabyOutfit.h"
#include "characters/outfit/AvatarOutfit.h"
#include "characters/rig/Avatar.h"
#include "characters/rig/AvatarBody.h"
#include "engine/reflect/Codec.h"
#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core::Avatar::Commands {

using T = AvatarVisualDefinitionType;

namespace {

std::string TypeName(AvatarVisualDefinitionType type) {
    const char* name = engine::EnumToName(type);
    // A value without a registered name is logged as its number instead.
    return name ? name : std::to_string(static_cast<int>(type));
}

} // namespace

AvatarChangeAccessory& AvatarChangeAccessory::GetStatic(AvatarVisualDefinitionType type, std::string name) {
    static AvatarChangeAccessory instance;
    instance._type = type;
    instance._name = std::move(name);
    return instance;
}

void AvatarChangeAccessory::Accept(AvatarAccessoryPresets& presets) {
    if (_type == T::Glasses)
        presets.CC_SetGlasses(_name);
    else if (_type == T::Hat)
        presets.CC_SetHat(_name);
}

AvatarChangeVisual::AvatarChangeVisual(AvatarVisualDefinitionType type, std::string name)
    : _type(type), _name(std::move(name)) {}

AvatarChangeVisual& AvatarChangeVisual::GetStatic(AvatarVisualDefinitionType type, std::string name) {
    static AvatarChangeVisual instance;
    instance._type = type;
    instance._name = std::move(name);
    // The shared instance may still hold the density of an earlier colour change. Without this
    // reset, a later plain colour would overwrite the density of the parts it visits.
    instance._changeColorDensity = false;
    instance._colorDensity = 0.0f;
    // The name has been moved out of the parameter by now, so the log reads it from the instance.
    GameLogger::Log("AvatarChangeVisual", TypeName(type) + " " + instance._name);
    return instance;
}

AvatarChangeVisual& AvatarChangeVisual::GetStaticForColor(std::string colorName, float density) {
    // GetStatic clears the density fields, so they can be filled only after it. For ("Red", 0.5f)
    // the command ends with kind Color, name "Red", the flag set and density 0.5.
    AvatarChangeVisual& instance = GetStatic(T::Color, std::move(colorName));
    instance._changeColorDensity = true;
    instance._colorDensity = density;
    return instance;
}

// Density is 0 unless GetStaticForColor set it. That 0 alone would look like a real density, which
// is why SetColor also receives _changeColorDensity.
ColorReference AvatarChangeVisual::Color() const {
    ColorReference color;
    color.Color = _name;
    color.Density = _colorDensity;
    return color;
}

void AvatarChangeVisual::Accept(AvatarHead& head) {
    switch (_type) {
    case T::HeadShape: head.SetHeadShape(_name); break;
    // SetEyeShape takes two names while the command carries one, so both arguments get the same
    // shape.
    case T::EyeShape: head.SetEyeShape(_name, _name); break;
    case T::EyebrowShape: head.SetEyebrowShape(_name); break;
    case T::NoseShape: head.SetNoseShape(_name); break;
    case T::MouthShape: head.SetMouthShape(_name); break;
    case T::EarShape: head.SetEarShape(_name); break;
    case T::FacialHairShape: head.SetFacialHairShape(_name); break;
    case T::FaceTraitsShape: head.SetFaceTraitsShape(_name); break;
    case T::EyeballPattern:
        head.SetLeftEyeballPattern(_name);
        head.SetRightEyeballPattern(_name);
        break;
    case T::Hair: head.SetHair(_name); break;
    // A colour goes to the head, the hair and the body alike. The command does not check which of
    // them the colour is meant for.
    case T::Color: head.SetColor(Color(), _changeColorDensity); break;
    // Kinds that belong to another part are expected here and change nothing.
    default: break;
    }
}

void AvatarChangeVisual::Accept(AvatarHair& hair) {
    if (_type == T::Color) hair.SetColor(Color(), _changeColorDensity);
}

void AvatarChangeVisual::Accept(AvatarBody& body) {
    if (_type == T::Color) body.SetColor(Color(), _changeColorDensity);
}

void AvatarChangeVisual::Accept(AvatarOutfit& outfit) {
    switch (_type) {
    case T::OutfitSuit: outfit.SetOutfit(_name); break;
    case T::Gloves: outfit.SetGloves(_name); break;
    case T::NeckAccessory: outfit.SetNeckAccessory(_name); break;
    case T::Top: outfit.SetTop(_name); break;
    case T::Bottom: outfit.SetBottom(_name); break;
    case T::Shoes: outfit.SetShoes(_name); break;
    case T::Bag: outfit.SetBag(_name); break;
    default: break;
    }
}

void AvatarChangeVisual::Accept(AvatarBabyOutfit& babyOutfit) {
    if (_type == T::BabyDiaper)
        babyOutfit.SetBabyDiaper(_name);
    else if (_type == T::BabySwaddling)
        babyOutfit.SetBabySwaddling(_name);
}

void AvatarSetData::Accept(Avatar& avatar) {
    avatar.Configure(_data);
}

void AvatarUpdateData::Accept(AvatarHead& head) {
    // All the overloads write into the same record and none clears it first, so the command itself
    // leaves the values of an unvisited part as they were.
    head.SyncDataTo(*_data);
}

void AvatarUpdateData::Accept(AvatarBody& body) {
    body.SyncDataTo(*_data);
}

void AvatarUpdateData::Accept(AvatarEye& eye) {
    eye.SyncDataTo(*_data);
}

void AvatarUpdateData::Accept(AvatarOutfit& outfit) {
    outfit.SyncDataTo(*_data);
}

void AvatarUpdateData::Accept(AvatarBabyOutfit& babyOutfit) {
    babyOutfit.SyncDataTo(*_data);
}

} // namespace QV::Brel::Core::Avatar::Commands
