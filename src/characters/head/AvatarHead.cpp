/*
 * Dresses and drives a rigged face. A part name is resolved to a definition, its graphic goes to a
 * renderer, and, the mouth aside, the colour kept for that part is given out again through
 * SetColor. The head shape also moves the anchors that the other parts stand on, while the eyes
 * draw themselves. Hair is an entity made from a template and registered with the sorting
 * controller, which therefore has to be set before the first hair. The kept names, colours and
 * visibility mask carry the look from one change to the next.
 */
#include "characters/head/AvatarHead.h"

#include "characters/coloring/AvatarSVGColorModifier.h"
#include "characters/rig/AvatarDefinitionLookup.h"
#include "characters/rig/AvatarEmoji.h"
#include "characters/utils/AvatarUtils.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "framework/commands/ICommand.h"
#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core::Avatar {

using engine::Ref;
using engine::Vector2;
using engine::VectorSpriteRenderer;

namespace {
// Goes to the colour modifier beside the density for the face parts tinted here; the hair and the
// eyes are given the density alone.
constexpr float DensityFactor = 0.5f;

// Sets the anchor relative to its parent and puts its depth at zero; a rig without this anchor is
// left as it is.
void Place(const Ref<engine::Transform>& anchor, Vector2 offset) {
    if (anchor) anchor->SetLocalPosition({offset.x, offset.y, 0.0f});
}

// Definitions hold the left side's offset only, and the right side is its mirror in x. An offset
// of (-0.3, 0.1) puts the left anchor at (-0.3, 0.1) and the right one at (0.3, 0.1).
void PlacePair(const Ref<engine::Transform>& left, const Ref<engine::Transform>& right, Vector2 offset) {
    Place(left, offset);
    Place(right, {-offset.x, offset.y});
}

// A null tint leaves the modifier's on or off state alone, so clearing a part with a null graphic
// does not change how its renderer is tinted. With a definition, the modifier is on unless
// DisableTint is set.
void Draw(const Ref<VectorSpriteRenderer>& renderer, const SVGDataObject* graphic, const AvatarVisualDefinition* tint) {
    SetPartGraphic(renderer, graphic);
    if (tint) AvatarSVGColorModifier::EnableModifier(renderer, !tint->DisableTint);
}
} // namespace

// Binds the rig's parts to their names. The hair, the look and the sorting controller are not
// listed, because they are set by calls at run time.
void AvatarHead::Describe(engine::Type<AvatarHead>& type) {
    type.Field("_ctrlLeftCheek", &AvatarHead::_ctrlLeftCheek)
        .Field("_ctrlRightCheek", &AvatarHead::_ctrlRightCheek)
        .Field("_ctrlLeftEye", &AvatarHead::_ctrlLeftEye)
        .Field("_ctrlRightEye", &AvatarHead::_ctrlRightEye)
        .Field("_leftEye", &AvatarHead::_leftEye)
        .Field("_rightEye", &AvatarHead::_rightEye)
        .Field("_ctrlLeftEyebrow", &AvatarHead::_ctrlLeftEyebrow)
        .Field("_ctrlRightEyebrow", &AvatarHead::_ctrlRightEyebrow)
        .Field("_ctrlNose", &AvatarHead::_ctrlNose)
        .Field("_ctrlMouth", &AvatarHead::_ctrlMouth)
        .Field("_ctrlHair", &AvatarHead::_ctrlHair)
        .Field("_ctrlLeftEar", &AvatarHead::_ctrlLeftEar)
        .Field("_ctrlRightEar", &AvatarHead::_ctrlRightEar)
        .Field("_ctrlLeftEyebrowRing", &AvatarHead::_ctrlLeftEyebrowRing)
        .Field("_ctrlRightEyebrowRing", &AvatarHead::_ctrlRightEyebrowRing)
        .Field("_ctrlNoseRing", &AvatarHead::_ctrlNoseRing)
        .Field("_ctrlLeftEarRing", &AvatarHead::_ctrlLeftEarRing)
        .Field("_ctrlRightEarRing", &AvatarHead::_ctrlRightEarRing)
        .Field("_headRenderer", &AvatarHead::_headRenderer)
        .Field("_leftEyebrowRenderer", &AvatarHead::_leftEyebrowRenderer)
        .Field("_rightEyebrowRenderer", &AvatarHead::_rightEyebrowRenderer)
        .Field("_leftEarRenderer", &AvatarHead::_leftEarRenderer)
        .Field("_rightEarRenderer", &AvatarHead::_rightEarRenderer)
        .Field("_noseRenderer", &AvatarHead::_noseRenderer)
        .Field("_mouthRenderer", &AvatarHead::_mouthRenderer)
        .Field("_moustacheRenderer", &AvatarHead::_moustacheRenderer)
        .Field("_beardRenderer", &AvatarHead::_beardRenderer)
        .Field("_faceTraitsRenderer", &AvatarHead::_faceTraitsRenderer)
        .Field("_leftCheekRenderer", &AvatarHead::_leftCheekRenderer)
        .Field("_rightCheekRenderer", &AvatarHead::_rightCheekRenderer)
        .Field("_ctrlGlasses", &AvatarHead::_ctrlGlasses)
        .Field("_ctrlHat", &AvatarHead::_ctrlHat)
        .Field("_headRenderers", &AvatarHead::_headRenderers)
        .Field("_avatarEmoji", &AvatarHead::_avatarEmoji);
}

// A head without an emoji component answers false, and setting the flag on it has no effect.
bool AvatarHead::CanUseEmoji() const {
    return _avatarEmoji && _avatarEmoji->CanUseEmoji;
}

void AvatarHead::SetCanUseEmoji(bool canUseEmoji) {
    if (_avatarEmoji) _avatarEmoji->CanUseEmoji = canUseEmoji;
}

// Passes false so that the density kept for the colour's group stays. The whole colour is applied,
// so every part it tints is painted again, not just the one that changed.
void AvatarHead::ReapplyColor(const ColorReference& stored) {
    SetColor(stored, false);
}

// Unlike the other parts, a name without a definition does not clear the drawing: the previous
// head and its anchors stay, though the new name is kept and is what SyncDataTo writes.
void AvatarHead::SetHeadShape(const std::string& shapeName) {
    if (_headShape == shapeName) return;
    _headShape = shapeName;
    const auto* shape = FindDefinition<AvatarHeadShapeDefinition>(AvatarVisualDefinitionType::HeadShape, shapeName);
    if (!shape) return;
    if (_avatarEmoji) _avatarEmoji->HeadShapeDefinition = shape->Name();
    Draw(_headRenderer, &shape->Graphic, shape);
    ReapplyColor(_skinColor);
    PlacePair(_ctrlLeftCheek, _ctrlRightCheek, shape->CheekOffset);
    PlacePair(_ctrlLeftEye, _ctrlRightEye, shape->EyeOffset);
    // Both eyes share the nose anchor as their reference pivot. The loop goes over pointers to the
    // Refs, and either eye may be absent from the rig.
    for (const auto* eye : {&_leftEye, &_rightEye})
        if (*eye) (*eye)->SetEyeLookingReferencePivot(_ctrlNose);
    PlacePair(_ctrlLeftEyebrow, _ctrlRightEyebrow, shape->EyebrowOffset);
    Place(_ctrlNose, shape->NoseOffset);
    Place(_ctrlMouth, shape->MouthOffset);
    Place(_ctrlHair, shape->HairOffset);
    PlacePair(_ctrlLeftEar, _ctrlRightEar, shape->EarOffset);
    PlacePair(_ctrlLeftEyebrowRing, _ctrlRightEyebrowRing, shape->EyebrowRingOffset);
    Place(_ctrlNoseRing, shape->NoseRingOffset);
    PlacePair(_ctrlLeftEarRing, _ctrlRightEarRing, shape->EarRingOffset);
    Place(_ctrlGlasses, shape->GlassesOffset);
    Place(_ctrlHat, shape->HatOffset);
}

void AvatarHead::SetLeftEyeShape(const std::string& definitionName) {
    if (_leftEye) _leftEye->SetEyeShape(definitionName);
    ReapplyColor(_eyesColor);
}

void AvatarHead::SetRightEyeShape(const std::string& definitionName) {
    if (_rightEye) _rightEye->SetEyeShape(definitionName);
    ReapplyColor(_eyesColor);
}

// Both shapes are set before the colour is given once; calling the two single-eye setters would
// run the colour pass twice.
void AvatarHead::SetEyeShape(const std::string& leftDefinitionName, const std::string& rightDefinitionName) {
    if (_leftEye) _leftEye->SetEyeShape(leftDefinitionName);
    if (_rightEye) _rightEye->SetEyeShape(rightDefinitionName);
    ReapplyColor(_eyesColor);
}

void AvatarHead::SetLeftEyeballPattern(const std::string& definitionName) {
    if (_leftEye) _leftEye->SetEyeballPattern(definitionName);
}

void AvatarHead::SetRightEyeballPattern(const std::string& definitionName) {
    if (_rightEye) _rightEye->SetEyeballPattern(definitionName);
}

// The name is kept even when no definition has it; the brows are then cleared, and a repeat of
// that name returns early.
void AvatarHead::SetEyebrowShape(const std::string& shapeName) {
    if (_eyebrowShape == shapeName) return;
    _eyebrowShape = shapeName;
    const auto* shape = FindDefinition<AvatarShapeDefinition>(AvatarVisualDefinitionType::EyebrowShape, shapeName);
    Draw(_leftEyebrowRenderer, shape ? &shape->Graphic : nullptr, shape);
    Draw(_rightEyebrowRenderer, shape ? &shape->Graphic : nullptr, shape);
    if (shape) ReapplyColor(_eyebrowColor);
}

// The nose takes the skin colour, which reaches its renderer only if that colour has a Nose
// target.
void AvatarHead::SetNoseShape(const std::string& shapeName) {
    if (_noseShape == shapeName) return;
    _noseShape = shapeName;
    const auto* shape = FindDefinition<AvatarShapeDefinition>(AvatarVisualDefinitionType::NoseShape, shapeName);
    Draw(_noseRenderer, shape ? &shape->Graphic : nullptr, shape);
    if (shape) ReapplyColor(_skinColor);
}

void AvatarHead::SetEarShape(const std::string& shapeName) {
    if (_earShape == shapeName) return;
    _earShape = shapeName;
    const auto* shape = FindDefinition<AvatarShapeDefinition>(AvatarVisualDefinitionType::EarShape, shapeName);
    Draw(_leftEarRenderer, shape ? &shape->Graphic : nullptr, shape);
    Draw(_rightEarRenderer, shape ? &shape->Graphic : nullptr, shape);
    if (shape) ReapplyColor(_skinColor);
}

// One definition supplies both graphics, and its DisableTint governs beard and moustache together.
// Both are coloured from the one facial hair colour.
void AvatarHead::SetFacialHairShape(const std::string& shapeName) {
    if (_facialHairShape == shapeName) return;
    _facialHairShape = shapeName;
    const auto* shape =
        FindDefinition<AvatarFacialHairShapeDefinition>(AvatarVisualDefinitionType::FacialHairShape, shapeName);
    Draw(_beardRenderer, shape ? &shape->BeardGraphic : nullptr, shape);
    Draw(_moustacheRenderer, shape ? &shape->MoustacheGraphic : nullptr, shape);
    if (shape) ReapplyColor(_facialHairColor);
}

void AvatarHead::SetFaceTraitsShape(const std::string& shapeName) {
    if (_faceTraitsShape == shapeName) return;
    _faceTraitsShape = shapeName;
    const auto* shape = FindDefinition<AvatarShapeDefinition>(AvatarVisualDefinitionType::FaceTraitsShape, shapeName);
    // Face traits keep whatever tinting their renderer has.
    SetPartGraphic(_faceTraitsRenderer, shape ? &shape->Graphic : nullptr);
    // The traits renderer is painted under the Face target, so giving the skin colour again covers
    // the new graphic.
    if (shape) ReapplyColor(_skinColor);
}

void AvatarHead::SetCheekShape(const std::string& shapeName) {
    if (_cheekShape == shapeName) return;
    _cheekShape = shapeName;
    const auto* shape = FindDefinition<AvatarShapeDefinition>(AvatarVisualDefinitionType::CheekShape, shapeName);
    Draw(_leftCheekRenderer, shape ? &shape->Graphic : nullptr, shape);
    Draw(_rightCheekRenderer, shape ? &shape->Graphic : nullptr, shape);
    if (shape) ReapplyColor(_skinColor);
}

// Looks the definition up on each call instead of keeping a pointer. Null means either that no
// mouth was set yet or that the name has no definition.
const AvatarMouthDefinition* AvatarHead::Mouth() const {
    if (!_mouthShape) return nullptr;
    return FindDefinition<AvatarMouthDefinition>(AvatarVisualDefinitionType::MouthShape, *_mouthShape);
}

// Compares with the definition found, not with the kept name, so an unknown name is never taken as
// already drawn and clears the renderer each time. Setting the current mouth again returns early,
// which leaves an open mouth open.
void AvatarHead::SetMouthShape(const std::string& shapeName) {
    const AvatarMouthDefinition* current = Mouth();
    if (current && current->Name() == shapeName) return;
    _mouthShape = shapeName;
    const AvatarMouthDefinition* mouth = Mouth();
    Draw(_mouthRenderer, mouth ? &mouth->Graphic : nullptr, mouth);
}

// Swaps the graphic only; the kept name and the tinting stay as SetMouthShape left them.
void AvatarHead::OpenMouth(bool open) {
    const AvatarMouthDefinition* mouth = Mouth();
    if (!mouth) return;
    SetPartGraphic(_mouthRenderer, open ? &mouth->OpenGraphic : &mouth->Graphic);
}

void AvatarHead::SetHair(const std::string& hairName) {
    // The same hair is not built again, only registered afresh. If the name matches but no hair
    // stands, as after a template that failed to load, the build is tried again.
    if (_hair == hairName && _avatarHair) {
        _avatarHair->UpdateRenderers(_sortedRendererController.Get());
        return;
    }
    _hair = hairName;
    SetHair(FindDefinition<AvatarHairDefinition>(AvatarVisualDefinitionType::Hair, hairName));
}

// Leaves the kept hair name alone, so SyncDataTo goes on writing the one last given by name.
void AvatarHead::SetHair(const AvatarHairDefinition* hairDefinition) {
    if (_avatarHair) {
        // The renderers leave the controller while the hair still exists, so that it does not go
        // on ordering those of a destroyed entity. Clearing the Ref makes the early returns below
        // leave a bald head.
        _avatarHair->RemoveRenderersFromController(_sortedRendererController.Get());
        engine::Runtime::Destroy(_avatarHair->GetEntity());
        _avatarHair = nullptr;
    }
    if (!hairDefinition) return;
    std::shared_ptr<engine::Template> source = hairDefinition->Template.Asset();
    if (!source) return;
    // Without a hair anchor the hair hangs on the head's own entity. The zero local position then
    // puts it exactly on its parent, whatever place the template had.
    engine::Entity& made = engine::Instantiate(*source, _ctrlHair ? &_ctrlHair->GetEntity() : &GetEntity());
    made.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    _avatarHair = made.GetComponent<AvatarHair>();
    // The copy is already in the scene at this point, so it has to be destroyed here or it would
    // stay on the head with nothing referring to it.
    if (!_avatarHair) {
        GameLogger::LogError(ClassName, "The hair " + hairDefinition->Name() + " has no AvatarHair", &GetEntity());
        engine::Runtime::Destroy(made);
        return;
    }
    // Registration comes before the sorting order is given again below, so that the new renderers
    // are among those it reaches.
    _avatarHair->AddRenderersToController(_sortedRendererController.Get());
    ReapplyColor(_hairColor);
    // New hair obeys the hat and glasses worn now and stands where the character is drawn now, not where its
    // template put it.
    _avatarHair->SetVisibility(_visibility);
    if (_sortedRendererController)
        _sortedRendererController->SetSortingLayerIDAndRelativeSortingOrder(
            _sortedRendererController->CurrentSortingLayerID(), _sortedRendererController->CurrentSortingOrder());
}

// The colour's own group decides where it is kept, not the caller. An unknown colour name changes
// nothing.
void AvatarHead::SetColor(const ColorReference& colorReference, bool changeDensity) {
    const auto* color = FindDefinition<AvatarColorDefinition>(AvatarVisualDefinitionType::Color, colorReference.Name());
    if (!color) return;
    // Stays null for a group outside these five: the colour is then applied with the caller's
    // density and not remembered.
    ColorReference* stored = nullptr;
    switch (color->Group) {
    case AvatarTintGroup::SkinGroup: stored = &_skinColor; break;
    case AvatarTintGroup::HairGroup: stored = &_hairColor; break;
    case AvatarTintGroup::FacialHairGroup: stored = &_facialHairColor; break;
    case AvatarTintGroup::EyesGroup: stored = &_eyesColor; break;
    case AvatarTintGroup::EyebrowGroup: stored = &_eyebrowColor; break;
    }
    float density = colorReference.Density;
    // With a kept density of 0.8 and an incoming one of 0.3, changeDensity true keeps and paints
    // 0.3, while false takes the new colour but paints at 0.8. Coming from ReapplyColor,
    // colorReference can be the very field stored points to, and the assignment then changes
    // nothing.
    if (stored) {
        stored->Color = colorReference.Color;
        if (changeDensity)
            stored->Density = density;
        else
            density = stored->Density;
    }
    // Hair and eyes are handed every colour, whatever its group, and sort out themselves what
    // concerns them. The face parts below follow the colour's target list.
    if (_avatarHair) _avatarHair->SetColor(*color, density);
    if (_leftEye) _leftEye->SetColor(*color, density);
    if (_rightEye) _rightEye->SetColor(*color, density);
    auto tint = [&](const Ref<VectorSpriteRenderer>& renderer, const Colors& colors) {
        AvatarSVGColorModifier::SetColors(renderer, colors, density, DensityFactor);
    };
    for (const auto& [target, colors] : color->TintTargets) {
        switch (target) {
        // One target covers head, cheeks and traits, so they share the same colours.
        case AvatarTintTarget::Face:
            tint(_headRenderer, colors);
            tint(_leftCheekRenderer, colors);
            tint(_rightCheekRenderer, colors);
            tint(_faceTraitsRenderer, colors);
            break;
        case AvatarTintTarget::Ear:
            tint(_leftEarRenderer, colors);
            tint(_rightEarRenderer, colors);
            break;
        case AvatarTintTarget::Nose: tint(_noseRenderer, colors); break;
        case AvatarTintTarget::Eyebrow:
            tint(_leftEyebrowRenderer, colors);
            tint(_rightEyebrowRenderer, colors);
            break;
        case AvatarTintTarget::FacialHairMoustache: tint(_moustacheRenderer, colors); break;
        case AvatarTintTarget::FacialHairBeard: tint(_beardRenderer, colors); break;
        // Targets that are not drawn by this head are passed over.
        default: break;
        }
    }
}

void AvatarHead::SetVisibility(AvatarBodyPart visibility) {
    _visibility = visibility;
    if (_avatarHair) _avatarHair->SetVisibility(visibility);
    ShowHeadRenderers(HasPart(visibility, AvatarBodyPart::Head));
}

// Does not touch the kept mask, so the next SetVisibility decides again by its head bit.
void AvatarHead::ShowHeadRenderers(bool show) {
    if (_headRenderers) _headRenderers->SetActive(show);
}

void AvatarHead::LookAt(Vector2 position) {
    if (_leftEye) _leftEye->LookAt(position);
    if (_rightEye) _rightEye->LookAt(position);
}

void AvatarHead::LookAtDefault() {
    if (_leftEye) _leftEye->LookAtDefault();
    if (_rightEye) _rightEye->LookAtDefault();
}

void AvatarHead::SyncDataTo(AvatarCharacterData& data) const {
    data.HeadShape = _headShape.value_or("");
    data.EyebrowShape = _eyebrowShape.value_or("");
    // The mouth is written by its definition's name, so an unknown one becomes empty, whereas the
    // other parts write the kept name as it is. Parts never set are written as empty strings.
    const AvatarMouthDefinition* mouth = Mouth();
    data.MouthShape = mouth ? mouth->Name() : std::string();
    data.NoseShape = _noseShape.value_or("");
    data.EarShape = _earShape.value_or("");
    data.FacialHairShape = _facialHairShape.value_or("");
    data.FaceTraitsShape = _faceTraitsShape.value_or("");
    data.CheekShape = _cheekShape.value_or("");
    data.Hair = _hair.value_or("");
    // The rig draws no face decoration: the record keeps the one it has.
    data.HairColor = _hairColor;
    data.FacialHairColor = _facialHairColor;
    data.EyesColor = _eyesColor;
    data.EyebrowColor = _eyebrowColor;
}

// The command visits the head first, then goes down to the eyes, the hair and the emoji that
// exist.
void AvatarHead::ExecuteCommand(JX::FromBrel::Utils::ICommand& command) {
    command.Accept(*this);
    if (_leftEye) _leftEye->ExecuteCommand(command);
    if (_rightEye) _rightEye->ExecuteCommand(command);
    if (_avatarHair) _avatarHair->ExecuteCommand(command);
    if (_avatarEmoji) _avatarEmoji->ExecuteCommand(command);
}

} // namespace QV::Brel::Core::Avatar

ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarHead)
