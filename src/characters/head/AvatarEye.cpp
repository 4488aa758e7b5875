/*
 * Draws one eye from a named shape and a named pattern, tints its parts, and steers the eyeball.
 * The names are stored and resolved to definitions again at each use, so a name without a
 * definition acts like an empty eye. SetEyeShape also sets the eyeball's rest position, from which
 * LookAt works out a target, and OnLateUpdate moves the eyeball toward that target frame by frame.
 * The mirrored flag flips the rest offset and decides which side's fields SyncDataTo writes.
 */
#include "characters/head/AvatarEye.h"

#include <algorithm>

#include "characters/coloring/AvatarSVGColorModifier.h"
#include "characters/rig/AvatarDefinitionLookup.h"
#include "characters/utils/AvatarUtils.h"
#include "engine/core/Time.h"
#include "framework/commands/ICommand.h"
#include "scene/geometry/BrelUtils.h"

namespace QV::Brel::Core::Avatar {

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float DensityFactor = 0.5f;

// Looking is worked out in the plane, so depth is dropped here.
Vector2 Flat(Vector3 v) {
    return {v.x, v.y};
}
} // namespace

void AvatarEye::Describe(engine::Type<AvatarEye>& type) {
    type.Field("_eyeWhiteRenderer", &AvatarEye::_eyeWhiteRenderer)
        .Field("_eyeballShapeRenderer", &AvatarEye::_eyeballShapeRenderer)
        .Field("_eyeballPatternRenderer", &AvatarEye::_eyeballPatternRenderer)
        .Field("_eyeSocketRenderer", &AvatarEye::_eyeSocketRenderer)
        .Field("_eyelashRenderer", &AvatarEye::_eyelashRenderer)
        .Field("_ctrlEyeball", &AvatarEye::_ctrlEyeball)
        .Field("_isMirrored", &AvatarEye::_isMirrored)
        .Field("_eyeballMoveSpeed", &AvatarEye::_eyeballMoveSpeed)
        .Field("_eyeLookingReferencePivot", &AvatarEye::_eyeLookingReferencePivot);
}

const AvatarEyeShapeDefinition* AvatarEye::Shape() const {
    if (!_eyeShape) return nullptr;
    return FindDefinition<AvatarEyeShapeDefinition>(AvatarVisualDefinitionType::EyeShape, *_eyeShape);
}

const AvatarEyeballPatternDefinition* AvatarEye::Pattern() const {
    if (!_eyeballPattern) return nullptr;
    return FindDefinition<AvatarEyeballPatternDefinition>(AvatarVisualDefinitionType::EyeballPattern, *_eyeballPattern);
}

void AvatarEye::SetEyeShape(const std::string& definitionName) {
    // The shortcut needs the stored name to resolve as well as match, so a name that had no
    // definition before is tried again when set once more.
    if (Shape() && _eyeShape == definitionName) return;
    _eyeShape = definitionName;
    const AvatarEyeShapeDefinition* shape = Shape();
    // The unknown name stays stored while the four shape graphics are cleared. The pattern, the
    // eyeball's position and the tint switches keep their earlier state.
    if (!shape) {
        for (const auto* renderer :
             {&_eyeWhiteRenderer, &_eyeballShapeRenderer, &_eyeSocketRenderer, &_eyelashRenderer})
            SetPartGraphic(*renderer, nullptr);
        return;
    }
    SetPartGraphic(_eyeWhiteRenderer, &shape->EyeWhiteGraphic);
    SetPartGraphic(_eyeballShapeRenderer, &shape->EyeballShapeGraphic);
    SetPartGraphic(_eyeSocketRenderer, &shape->EyeSocketGraphic);
    SetPartGraphic(_eyelashRenderer, &shape->EyelashGraphic);
    Vector2 offset = shape->EyeballOffset;
    // Offsets are used as authored for the unmirrored eye, so (0.2, 0.1) becomes (-0.2, 0.1) on
    // the mirrored one.
    if (_isMirrored) offset.x = -offset.x;
    if (_ctrlEyeball) _ctrlEyeball->SetLocalPosition({offset.x, offset.y, 0.0f});
    // Rest and target move together with the eyeball; otherwise OnLateUpdate would pull it back
    // toward the previous shape's target.
    _eyeballInitialLocalPos = offset;
    _eyeballTargetLocalPos = offset;
    // DisableTint switches off all four parts, while DisableEyelashColorTint affects the lashes
    // alone.
    bool tint = !shape->DisableTint;
    AvatarSVGColorModifier::EnableModifier(_eyeWhiteRenderer, tint);
    AvatarSVGColorModifier::EnableModifier(_eyeballShapeRenderer, tint);
    AvatarSVGColorModifier::EnableModifier(_eyeSocketRenderer, tint);
    AvatarSVGColorModifier::EnableModifier(_eyelashRenderer, tint && !shape->DisableEyelashColorTint);
}

void AvatarEye::SetEyeballPattern(const std::string& definitionName) {
    if (Pattern() && _eyeballPattern == definitionName) return;
    _eyeballPattern = definitionName;
    const AvatarEyeballPatternDefinition* pattern = Pattern();
    SetPartGraphic(_eyeballPatternRenderer, pattern ? &pattern->Graphic : nullptr);
}

void AvatarEye::SetColor(const ColorReference& colorReference) {
    const auto* color = FindDefinition<AvatarColorDefinition>(AvatarVisualDefinitionType::Color, colorReference.Name());
    // An unknown colour name leaves the present tint as it is.
    if (color) SetColor(*color, colorReference.Density);
}

void AvatarEye::SetColor(const AvatarColorDefinition& colorDefinition, float density) {
    for (const auto& [target, colors] : colorDefinition.TintTargets) {
        switch (target) {
        case AvatarTintTarget::Face:
            AvatarSVGColorModifier::SetColors(_eyeSocketRenderer, colors, density, DensityFactor);
            break;
        case AvatarTintTarget::EyeWhite:
            // The white stays white whatever the colour's density.
            AvatarSVGColorModifier::SetColors(_eyeWhiteRenderer, colors, 0.0f, DensityFactor);
            break;
        case AvatarTintTarget::Eyelash:
            AvatarSVGColorModifier::SetColors(_eyelashRenderer, colors, density, DensityFactor);
            break;
        case AvatarTintTarget::Eyeball:
            AvatarSVGColorModifier::SetColors(_eyeballShapeRenderer, colors, density, DensityFactor);
            break;
        // A colour can also carry targets for other parts, such as the hair, and those are passed
        // over here.
        default: break;
        }
    }
}

// Closing swaps in the closed socket and lash graphics and empties the other three renderers.
// Opening restores all five from the stored names, so nothing has to be remembered while the eye
// is shut. Without a shape the call changes nothing.
void AvatarEye::Open(bool open) {
    const AvatarEyeShapeDefinition* shape = Shape();
    if (!shape) return;
    if (open) {
        const AvatarEyeballPatternDefinition* pattern = Pattern();
        SetPartGraphic(_eyeballPatternRenderer, pattern ? &pattern->Graphic : nullptr);
        SetPartGraphic(_eyeWhiteRenderer, &shape->EyeWhiteGraphic);
        SetPartGraphic(_eyeballShapeRenderer, &shape->EyeballShapeGraphic);
        SetPartGraphic(_eyeSocketRenderer, &shape->EyeSocketGraphic);
        SetPartGraphic(_eyelashRenderer, &shape->EyelashGraphic);
    } else {
        SetPartGraphic(_eyeballPatternRenderer, nullptr);
        SetPartGraphic(_eyeWhiteRenderer, nullptr);
        SetPartGraphic(_eyeballShapeRenderer, nullptr);
        SetPartGraphic(_eyeSocketRenderer, &shape->ClosedEyeSocketGraphic);
        SetPartGraphic(_eyelashRenderer, &shape->ClosedEyelashGraphic);
    }
}

// Takes a world position. The offset from the reference pivot to that position is applied to the
// eyeball's rest point, and the result is kept if the whole eyeball fits in the movement circle.
// With rest and centre at (0, 0), a movement radius of 1 and an eyeball radius of 0.4, an offset
// of (0.5, 0) is kept since 0.9 < 1, whereas (3, 0) is cut back to (0.6, 0).
void AvatarEye::LookAt(Vector2 position) {
    engine::Transform& eye = GetTransform();
    Vector2 origin = Flat(_eyeLookingReferencePivot ? _eyeLookingReferencePivot->Position() : eye.Position());
    const AvatarEyeShapeDefinition* shape = Shape();
    // The authored radii are scaled to world units, since the comparisons below are made there.
    // The eyeball's radius follows the eyeball's own scale and the movement radius follows the
    // eye's.
    float eyeballScale = _ctrlEyeball ? _ctrlEyeball->LossyScale().x : eye.LossyScale().x;
    float rEye = shape ? shape->EyeballRadius * eyeballScale : 0.0f;
    float rMove = shape ? shape->EyeballMoveRadius * eye.LossyScale().x : 0.0f;
    Vector2 rest = Flat(eye.TransformPoint({_eyeballInitialLocalPos.x, _eyeballInitialLocalPos.y, 0.0f}));
    Vector2 centre = Flat(eye.Position());
    Vector2 d = position - origin;
    // Looking right at the origin gives no direction; a zero vector avoids dividing by zero.
    Vector2 dir = d.Magnitude() > 0.00001f ? d * (1.0f / d.Magnitude()) : Vector2{0.0f, 0.0f};
    Vector2 candidate = rest + d;
    auto toLocal = [&eye](Vector2 world) { return Flat(eye.InverseTransformPoint({world.x, world.y, 0.0f})); };
    // The point tested is the rim on the side of travel, not the eyeball's centre. Without a shape
    // both radii are 0 and this test cannot pass.
    if ((candidate + dir * rEye - centre).Magnitude() < rMove) {
        _eyeballTargetLocalPos = toLocal(candidate);
        return;
    }
    std::optional<std::vector<Vector2>> hits = BrelUtils::SolveRayIntersectsCircle(rest, dir, centre, rMove);
    // With no crossing to stop at, the eyeball goes back to rest.
    if (!hits || hits->empty()) {
        _eyeballTargetLocalPos = _eyeballInitialLocalPos;
        return;
    }
    // A line can cross the circle on both sides of the rest point, so the hit furthest along the
    // look direction is taken.
    Vector2 farthest = *std::max_element(hits->begin(), hits->end(), [&](Vector2 a, Vector2 b) {
        return Vector2::Dot(a - rest, dir) < Vector2::Dot(b - rest, dir);
    });
    // The eyeball's rim touches the circle it may move in.
    _eyeballTargetLocalPos = toLocal(farthest - dir * rEye);
}

void AvatarEye::LookAtDefault() {
    _eyeballTargetLocalPos = _eyeballInitialLocalPos;
}

void AvatarEye::OnLateUpdate() {
    if (!_ctrlEyeball) return;
    Vector3 q = _ctrlEyeball->LocalPosition();
    Vector3 t{_eyeballTargetLocalPos.x, _eyeballTargetLocalPos.y, 0.0f};
    // Each frame covers a share of the remaining distance, so the motion slows as it nears the
    // target: at speed 10 and 0.02 s a frame the share is 0.2, and a distance of 0.6 shrinks to
    // 0.48. The clamp matters on slow frames: 0.2 s would give 2 and overshoot, but becomes 1 and
    // lands on the target.
    float step = std::clamp(_eyeballMoveSpeed * engine::Time::DeltaTime(), 0.0f, 1.0f);
    _ctrlEyeball->SetLocalPosition(q + (t - q) * step);
}

// Writes the fields of this eye's side only, so both eyes can fill the same data in turn. A name
// that does not resolve is written as an empty string.
void AvatarEye::SyncDataTo(AvatarCharacterData& data) const {
    const AvatarEyeShapeDefinition* shape = Shape();
    const AvatarEyeballPatternDefinition* pattern = Pattern();
    std::string shapeName = shape ? shape->Name() : std::string();
    std::string patternName = pattern ? pattern->Name() : std::string();
    if (_isMirrored) {
        data.RightEyeShape = shapeName;
        data.RightEyeballPattern = patternName;
    } else {
        data.LeftEyeShape = shapeName;
        data.LeftEyeballPattern = patternName;
    }
}

void AvatarEye::ExecuteCommand(JX::FromBrel::Utils::ICommand& command) {
    command.Accept(*this);
}

} // namespace QV::Brel::Core::Avatar

ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarEye)
