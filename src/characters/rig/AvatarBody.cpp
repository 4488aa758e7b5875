/*
 * Draws a character's body from stored definition names. Each setter keeps its name, looks up the
 * definition and hands the graphics to the renderers; SetBody draws a whole build and then lays
 * the stored limb shapes back over it, while a limb setter redraws one limb. Colour is separate:
 * drawing only switches tinting on or off, and SetColor supplies the colours. The visibility masks
 * are worked out from the stored shape names on request, and no setter applies them, so the hands
 * change only when a caller passes a mask to SetVisibility.
 */
#include "characters/rig/AvatarBody.h"

#include "characters/coloring/AvatarSVGColorModifier.h"
#include "characters/database/AvatarVisualDatabase.h"
#include "characters/rig/AvatarDefinitionLookup.h"
#include "characters/utils/AvatarUtils.h"
#include "framework/commands/ICommand.h"
#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core::Avatar {

using engine::Ref;
using engine::VectorSpriteRenderer;

namespace {
// Skin on the body and its limbs is darkened or brightened at half strength.
constexpr float DensityFactor = 0.5f;

const AvatarArmSpecShapeDefinition* ArmSpec(const std::optional<std::string>& name) {
    return FindDefinition<AvatarArmSpecShapeDefinition>(AvatarVisualDefinitionType::ArmSpecShape, name);
}
const AvatarLegSpecShapeDefinition* LegSpec(const std::optional<std::string>& name) {
    return FindDefinition<AvatarLegSpecShapeDefinition>(AvatarVisualDefinitionType::LegSpecShape, name);
}

// All regions but the given ones.
AvatarBodyPart AllBut(AvatarBodyPart hidden) {
    return AvatarBodyPart::All & ~hidden;
}

// The hand stays unless the arm shape has none of its own and does not ask for the body's.
AvatarBodyPart ArmHand(const std::optional<std::string>& name, AvatarBodyPart hand) {
    const AvatarArmSpecShapeDefinition* spec = ArmSpec(name);
    // An unset or unlisted shape takes nothing away. A left shape with no hand graphic and the
    // flag off gives every region but LeftHand.
    if (!spec || spec->ShowOriginalOneIfNoHand || HasGraphic(spec->HandGraphic)) return AvatarBodyPart::All;
    return AllBut(hand);
}

AvatarBodyPart ArmCloth(const std::optional<std::string>& name, AvatarBodyPart arm, AvatarBodyPart hand) {
    const AvatarArmSpecShapeDefinition* spec = ArmSpec(name);
    // One flag covers sleeve and glove: a left shape with it set clears both LeftArm and LeftHand.
    if (spec && spec->HideOutfitArm) return AllBut(arm | hand);
    return AvatarBodyPart::All;
}

AvatarBodyPart LegCloth(const std::optional<std::string>& name, AvatarBodyPart leg, AvatarBodyPart foot) {
    const AvatarLegSpecShapeDefinition* spec = LegSpec(name);
    if (!spec) return AvatarBodyPart::All;
    // Leg and foot are decided apart, unlike the arm: HideOutfitLeg on with ShowShoes on clears
    // only the leg bit, and both off clears only the foot bit.
    AvatarBodyPart mask = AvatarBodyPart::All;
    if (spec->HideOutfitLeg) mask &= ~leg;
    if (!spec->ShowShoes) mask &= ~foot;
    return mask;
}

void Tint(const Ref<VectorSpriteRenderer>& renderer, const Colors& colors, float density) {
    AvatarSVGColorModifier::SetColors(renderer, colors, density, DensityFactor);
}
} // namespace

void AvatarBody::Describe(engine::Type<AvatarBody>& type) {
    type.Field("_bodyRenderer", &AvatarBody::_bodyRenderer)
        .Field("_neckRenderer", &AvatarBody::_neckRenderer)
        .Field("_leftArmRenderer", &AvatarBody::_leftArmRenderer)
        .Field("_rightArmRenderer", &AvatarBody::_rightArmRenderer)
        .Field("_leftArmUpperRenderer", &AvatarBody::_leftArmUpperRenderer)
        .Field("_leftArmLowerRenderer", &AvatarBody::_leftArmLowerRenderer)
        .Field("_rightArmUpperRenderer", &AvatarBody::_rightArmUpperRenderer)
        .Field("_rightArmLowerRenderer", &AvatarBody::_rightArmLowerRenderer)
        .Field("_leftHandRenderer", &AvatarBody::_leftHandRenderer)
        .Field("_rightHandRenderer", &AvatarBody::_rightHandRenderer)
        .Field("_leftLegRenderer", &AvatarBody::_leftLegRenderer)
        .Field("_rightLegRenderer", &AvatarBody::_rightLegRenderer)
        .Field("_leftLegUpperRenderer", &AvatarBody::_leftLegUpperRenderer)
        .Field("_leftLegLowerRenderer", &AvatarBody::_leftLegLowerRenderer)
        .Field("_rightLegUpperRenderer", &AvatarBody::_rightLegUpperRenderer)
        .Field("_rightLegLowerRenderer", &AvatarBody::_rightLegLowerRenderer)
        .Field("_leftFootRenderer", &AvatarBody::_leftFootRenderer)
        .Field("_rightFootRenderer", &AvatarBody::_rightFootRenderer);
}

AvatarBody::Limb AvatarBody::Arm(Side side) const {
    // The braces follow the member order of Limb: whole, upper, lower, end. All four share one
    // type, so a swapped pair would still compile and draw on the wrong part.
    if (side == Side::Left) return {_leftArmRenderer, _leftArmUpperRenderer, _leftArmLowerRenderer, _leftHandRenderer};
    return {_rightArmRenderer, _rightArmUpperRenderer, _rightArmLowerRenderer, _rightHandRenderer};
}

AvatarBody::Limb AvatarBody::Leg(Side side) const {
    if (side == Side::Left) return {_leftLegRenderer, _leftLegUpperRenderer, _leftLegLowerRenderer, _leftFootRenderer};
    return {_rightLegRenderer, _rightLegUpperRenderer, _rightLegLowerRenderer, _rightFootRenderer};
}

// Looks up the name that was drawn, not the one stored in _body, so a limb that falls back to its
// build matches the torso even when the stored name is unlisted. The result can be null, and the
// callers then leave the limb as it is.
const AvatarBodyDefinition* AvatarBody::DrawnBody() const {
    return FindDefinition<AvatarBodyDefinition>(AvatarVisualDefinitionType::Body, _drawnBody);
}

// Writes all four parts each time, so a part that the new graphics lack is emptied instead of
// keeping the picture of the previous shape. Tinting is switched per limb, which lets a shape
// differ from its build.
void AvatarBody::DrawLimb(const Limb& limb, const SVGDataObject* whole, const SVGDataObject* upper,
                          const SVGDataObject* lower, const SVGDataObject* end, bool tint) {
    SetPartGraphic(limb.Whole, whole);
    SetPartGraphic(limb.Upper, upper);
    SetPartGraphic(limb.Lower, lower);
    SetPartGraphic(limb.End, end);
    for (const auto* renderer : {&limb.Whole, &limb.Upper, &limb.Lower, &limb.End})
        AvatarSVGColorModifier::EnableModifier(*renderer, tint);
}

void AvatarBody::SetBody(const std::string& bodyName) {
    // The name is stored before the lookup, so setting the same unlisted name twice in a row logs
    // the error once and the second call ends here.
    if (_body == bodyName) return;
    _body = bodyName;
    const auto* body = FindDefinition<AvatarBodyDefinition>(AvatarVisualDefinitionType::Body, bodyName);
    if (!body) {
        // The name stays stored, so that saving gives it back unchanged; the character is drawn as the first
        // thin build, the template that an unlisted body name picks.
        GameLogger::LogError(ClassName, "No body definition found for " + bodyName, &GetEntity());
        body = FirstBodyOfType(AvatarBodyType::Thin);
        // With no thin build to fall back on, the renderers and _bodyType keep what they had.
        if (!body) {
            _drawnBody.clear();
            return;
        }
    }
    // This name and the type below must be set before DrawStoredSpecs: a blank limb shape is
    // redrawn from _drawnBody, and the Baby type decides whether shapes are drawn at all. The
    // definition's type also replaces one given earlier through SetBodyType.
    _drawnBody = body->Name();
    _bodyType = body->AvatarBodyType;
    bool tint = !body->DisableTint;
    SetPartGraphic(_bodyRenderer, &body->BodyGraphic);
    SetPartGraphic(_neckRenderer, &body->NeckGraphic);
    AvatarSVGColorModifier::EnableModifier(_bodyRenderer, tint);
    AvatarSVGColorModifier::EnableModifier(_neckRenderer, tint);
    for (Side side : {Side::Left, Side::Right}) {
        DrawLimb(Arm(side), &body->ArmGraphic, &body->ArmUpperGraphic, &body->ArmLowerGraphic, &body->HandGraphic,
                 tint);
        DrawLimb(Leg(side), &body->LegGraphic, &body->LegUpperGraphic, &body->LegLowerGraphic, &body->FootGraphic,
                 tint);
    }
    // A new build redrew every limb: the limb shapes already stored go back over it, or the setters that follow
    // would skip their unchanged names and leave the build's limbs under the shapes' masks.
    DrawStoredSpecs();
}

void AvatarBody::DrawStoredSpecs() {
    // A shape never set is skipped, since SetBody has just drawn the build's own limb there. A
    // shape set to blank goes through and draws that same limb again.
    if (_leftArmSpec) DrawArm(Side::Left, _leftArmSpec);
    if (_rightArmSpec) DrawArm(Side::Right, _rightArmSpec);
    if (_leftLegSpec) DrawLeg(Side::Left, _leftLegSpec);
    if (_rightLegSpec) DrawLeg(Side::Right, _rightLegSpec);
}

void AvatarBody::DrawArm(Side side, const std::optional<std::string>& shapeName) {
    // A baby keeps the arms of its build, whatever shape is stored.
    std::string name = _bodyType == AvatarBodyType::Baby ? std::string() : shapeName.value_or(std::string());
    if (IsBlank(name)) {
        const AvatarBodyDefinition* body = DrawnBody();
        if (!body) return;
        DrawLimb(Arm(side), &body->ArmGraphic, &body->ArmUpperGraphic, &body->ArmLowerGraphic, &body->HandGraphic,
                 !body->DisableTint);
        return;
    }
    const AvatarArmSpecShapeDefinition* spec = ArmSpec(name);
    // An unlisted shape touches no renderer: called from the setter, the former arm stays; called
    // from SetBody, the build's arm stays.
    if (!spec) return;
    DrawLimb(Arm(side), &spec->ArmGraphic, &spec->ArmUpperGraphic, &spec->ArmLowerGraphic, &spec->HandGraphic,
             !spec->DisableTint);
}

// Works as DrawArm does, with the foot as the end part: a baby build or a blank name gives the
// build's leg, an unlisted name changes nothing.
void AvatarBody::DrawLeg(Side side, const std::optional<std::string>& shapeName) {
    std::string name = _bodyType == AvatarBodyType::Baby ? std::string() : shapeName.value_or(std::string());
    if (IsBlank(name)) {
        const AvatarBodyDefinition* body = DrawnBody();
        if (!body) return;
        DrawLimb(Leg(side), &body->LegGraphic, &body->LegUpperGraphic, &body->LegLowerGraphic, &body->FootGraphic,
                 !body->DisableTint);
        return;
    }
    const AvatarLegSpecShapeDefinition* spec = LegSpec(name);
    if (!spec) return;
    DrawLimb(Leg(side), &spec->LegGraphic, &spec->LegUpperGraphic, &spec->LegLowerGraphic, &spec->FootGraphic,
             !spec->DisableTint);
}

void AvatarBody::SetLeftArmSpecShape(const std::string& shapeName) {
    if (_leftArmSpec == shapeName) return;
    // The name is stored even while a baby build ignores it, so a later SetBody to another build
    // can draw it.
    _leftArmSpec = shapeName;
    DrawArm(Side::Left, _leftArmSpec);
}

void AvatarBody::SetRightArmSpecShape(const std::string& shapeName) {
    if (_rightArmSpec == shapeName) return;
    _rightArmSpec = shapeName;
    DrawArm(Side::Right, _rightArmSpec);
}

void AvatarBody::SetLeftLegSpecShape(const std::string& shapeName) {
    if (_leftLegSpec == shapeName) return;
    _leftLegSpec = shapeName;
    DrawLeg(Side::Left, _leftLegSpec);
}

void AvatarBody::SetRightLegSpecShape(const std::string& shapeName) {
    if (_rightLegSpec == shapeName) return;
    _rightLegSpec = shapeName;
    DrawLeg(Side::Right, _rightLegSpec);
}

void AvatarBody::SetColor(const ColorReference& colorReference, bool changeDensity) {
    // An unlisted colour changes nothing, the stored skin colour included.
    const auto* color = FindDefinition<AvatarColorDefinition>(AvatarVisualDefinitionType::Color, colorReference.Name());
    if (!color) return;
    float density = colorReference.Density;
    // Only the skin group is remembered, and its density may be held. With 0.7 stored and 0.3
    // passed, changeDensity true stores and draws 0.3; false takes the new colour but draws it at
    // 0.7. For other groups the flag has no effect and 0.3 is drawn.
    if (color->Group == AvatarTintGroup::SkinGroup) {
        _skinColor.Color = colorReference.Color;
        if (changeDensity)
            _skinColor.Density = density;
        else
            density = _skinColor.Density;
    }
    // The definition chooses the parts: one colour may list several targets, each with its own
    // colours, but all get the same density.
    for (const auto& [target, colors] : color->TintTargets) {
        switch (target) {
        case AvatarTintTarget::Body:
            Tint(_bodyRenderer, colors, density);
            Tint(_neckRenderer, colors, density);
            break;
        case AvatarTintTarget::Legs:
            for (Side side : {Side::Left, Side::Right}) {
                Limb leg = Leg(side);
                for (const auto* renderer : {&leg.Whole, &leg.Upper, &leg.Lower, &leg.End})
                    Tint(*renderer, colors, density);
            }
            break;
        case AvatarTintTarget::Arms:
            for (Side side : {Side::Left, Side::Right}) {
                Limb arm = Arm(side);
                for (const auto* renderer : {&arm.Whole, &arm.Upper, &arm.Lower, &arm.End})
                    Tint(*renderer, colors, density);
            }
            break;
        // A target other than body, legs or arms has no renderer in this class and is passed over.
        default: break;
        }
    }
}

AvatarBodyPart AvatarBody::GetBodyVisibility() const {
    return ArmHand(_leftArmSpec, AvatarBodyPart::LeftHand) & ArmHand(_rightArmSpec, AvatarBodyPart::RightHand);
}

AvatarBodyPart AvatarBody::GetOutfitVisibility() const {
    // If the left arm hides its clothing and the right leg shows no shoes, the result lacks
    // LeftArm, LeftHand and RightFoot.
    return ArmCloth(_leftArmSpec, AvatarBodyPart::LeftArm, AvatarBodyPart::LeftHand) &
           ArmCloth(_rightArmSpec, AvatarBodyPart::RightArm, AvatarBodyPart::RightHand) &
           LegCloth(_leftLegSpec, AvatarBodyPart::LeftLeg, AvatarBodyPart::LeftFoot) &
           LegCloth(_rightLegSpec, AvatarBodyPart::RightLeg, AvatarBodyPart::RightFoot);
}

void AvatarBody::SetVisibility(AvatarBodyPart visibility) {
    AvatarUtils::SetVisibility(_leftHandRenderer, HasPart(visibility, AvatarBodyPart::LeftHand));
    AvatarUtils::SetVisibility(_rightHandRenderer, HasPart(visibility, AvatarBodyPart::RightHand));
}

void AvatarBody::SyncDataTo(AvatarCharacterData& data) const {
    // Unset names are written as empty strings, so the data can't tell a shape never set from one
    // set to empty.
    data.Body = _body.value_or(std::string());
    data.LeftArmSpecShape = _leftArmSpec.value_or(std::string());
    data.RightArmSpecShape = _rightArmSpec.value_or(std::string());
    data.LeftLegSpecShape = _leftLegSpec.value_or(std::string());
    data.RightLegSpecShape = _rightLegSpec.value_or(std::string());
    data.SkinColor = _skinColor;
}

void AvatarBody::ExecuteCommand(JX::FromBrel::Utils::ICommand& command) {
    command.Accept(*this);
}

} // namespace QV::Brel::Core::Avatar

ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarBody)
