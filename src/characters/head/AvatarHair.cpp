/*
 * Handles a hairstyle's front and back renderers: their place in a character's sorted renderer
 * list, their visibility and their tint. When physics is enabled, OnStart builds a separate set of
 * hinged bodies that swing below a root following the hair, and each strand copies the rotation of
 * its body. OnDestroy takes that set down again through the references kept while building it.
 */
#include "characters/head/AvatarHair.h"

#include <algorithm>

#include "characters/coloring/AvatarSVGColorModifier.h"
#include "characters/rig/AvatarDefinitionLookup.h"
#include "characters/utils/AvatarUtils.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/commands/ICommand.h"

namespace QV::Brel::Core::Avatar {

using engine::Ref;
using engine::VectorSpriteRenderer;
using QVFramework::Common::FollowTransform;

namespace {
constexpr float DensityFactor = 0.5f;
} // namespace

void AvatarHair::Pivot::Describe(engine::Type<Pivot>& type) {
    type.Field("AngularDrag", &Pivot::AngularDrag)
        .Field("Mass", &Pivot::Mass)
        .Field("AngleLimits", &Pivot::AngleLimits)
        .Field("Transform", &Pivot::Transform);
}

void AvatarHair::Describe(engine::Type<AvatarHair>& type) {
    type.Field("_frontRenderers", &AvatarHair::_frontRenderers)
        .Field("_backRenderers", &AvatarHair::_backRenderers)
        .Field("_enablePhysics", &AvatarHair::_enablePhysics)
        .Field("_pivots", &AvatarHair::_pivots);
}

void AvatarHair::OnStart() {
    if (_enablePhysics) BuildPhysics();
}

void AvatarHair::OnDestroy() {
    if (_enablePhysics) DestroyPhysics();
}

void AvatarHair::UpdateRenderers(SortedRendererController* sortedRendererController) {
    if (!sortedRendererController) return;
    // Removing first keeps a renderer that is already listed from being entered twice.
    RemoveRenderersFromController(sortedRendererController);
    AddRenderersToController(sortedRendererController);
}

void AvatarHair::AddRenderersToController(SortedRendererController* controller) {
    if (!controller) return;
    // Back renderers are appended before front ones, and missing ones are skipped. The controller
    // is refreshed once, after the list is complete.
    auto& dynamic = controller->DynamicRenderers();
    for (const auto& renderer : _backRenderers)
        if (renderer) dynamic.emplace_back(renderer.Get());
    for (const auto& renderer : _frontRenderers)
        if (renderer) dynamic.emplace_back(renderer.Get());
    controller->RefreshRenderersDataRuntime();
}

void AvatarHair::RemoveRenderersFromController(SortedRendererController* controller) {
    if (!controller) return;
    auto& dynamic = controller->DynamicRenderers();
    auto drop = [&dynamic](const Ref<VectorSpriteRenderer>& renderer) {
        // Entries are matched by id because the two lists hold references of different types. Only
        // the first match is erased, and a renderer that is not listed is simply passed over.
        auto found = std::find_if(dynamic.begin(), dynamic.end(),
                                  [&](const Ref<engine::Renderer>& entry) { return entry.Id() == renderer.Id(); });
        if (found != dynamic.end()) dynamic.erase(found);
    };
    for (const auto& renderer : _backRenderers)
        drop(renderer);
    for (const auto& renderer : _frontRenderers)
        drop(renderer);
    controller->RefreshRenderersDataRuntime();
}

void AvatarHair::SetFrontHairVisible(bool visible) {
    for (const auto& renderer : _frontRenderers)
        AvatarUtils::SetVisibility(renderer, visible);
}

void AvatarHair::SetBackHairVisible(bool visible) {
    for (const auto& renderer : _backRenderers)
        AvatarUtils::SetVisibility(renderer, visible);
}

void AvatarHair::SetVisibility(AvatarBodyPart visibility) {
    // Each half is set from its own flag, so a value with neither flag hides all the hair.
    SetFrontHairVisible(HasPart(visibility, AvatarBodyPart::FrontHair));
    SetBackHairVisible(HasPart(visibility, AvatarBodyPart::BackHair));
}

void AvatarHair::SetColor(const ColorReference& colorReference, bool changeDensity) {
    const auto* color = FindDefinition<AvatarColorDefinition>(AvatarVisualDefinitionType::Color, colorReference.Name());
    // Colours of other tint groups are refused before anything is stored, so the remembered hair
    // colour stays as it was.
    if (!color || color->Group != AvatarTintGroup::HairGroup) return;
    _hairColor.Color = colorReference.Color;
    // Without changeDensity the remembered density is used for painting too: with 0.8 stored, a
    // reference of density 0.3 changes the colour but is still painted at 0.8.
    if (changeDensity) _hairColor.Density = colorReference.Density;
    SetColor(*color, _hairColor.Density);
}

// Paints without updating the remembered hair colour; the overload above does that before it calls
// this one. Targets other than front and back hair are skipped.
void AvatarHair::SetColor(const AvatarColorDefinition& colorDefinition, float density) {
    for (const auto& [target, colors] : colorDefinition.TintTargets) {
        const std::vector<Ref<VectorSpriteRenderer>>* renderers = nullptr;
        if (target == AvatarTintTarget::FrontHair) renderers = &_frontRenderers;
        if (target == AvatarTintTarget::BackHair) renderers = &_backRenderers;
        if (!renderers) continue;
        for (const auto& renderer : *renderers)
            AvatarSVGColorModifier::SetColors(renderer, colors, density, DensityFactor);
    }
}

// Builds one root that follows the hair and, for each pivot with a transform, one body hinged to
// that root. Motion passes from the hair to the root, through the hinge to the body, and back to
// the strand as rotation. Everything created is recorded, because DestroyPhysics finds it only
// through those records.
void AvatarHair::BuildPhysics() {
    engine::Entity& root = engine::Entity::Create(GetEntity().Name() + "_HairPhysics");
    root.GetTransform().SetPosition(GetTransform().Position());
    root.GetTransform().SetRotation(GetTransform().Rotation());
    auto& follow = root.AddComponent<FollowTransform>();
    follow.SetFollow(&GetTransform());
    auto& rootBody = root.AddComponent<engine::Rigidbody2D>();
    // A kinematic body is not moved by forces, so the swinging strands cannot drag the root away
    // from the hair.
    rootBody.SetBodyType(engine::BodyType2D::Kinematic);
    _physicsRoot = &root;
    for (const Pivot& pivot : _pivots) {
        if (!pivot.Transform) continue;
        engine::Entity& strand = engine::Entity::Create(pivot.Transform->GetEntity().Name() + "_Swing");
        // The body hangs one unit below its pin, which sits on the pivot.
        engine::Vector3 pin = pivot.Transform->Position();
        // Down is taken from the hair, not the world: with the hair upright and a pin at (2, 5),
        // the body starts at (2, 4). The hinge anchor (0, 1) then points back up to the pin when
        // the pivot is not turned against the hair.
        strand.GetTransform().SetPosition(pin - GetTransform().Up());
        strand.GetTransform().SetRotation(pivot.Transform->Rotation());
        auto& body = strand.AddComponent<engine::Rigidbody2D>();
        body.SetMass(pivot.Mass);
        body.SetAngularDrag(pivot.AngularDrag);
        auto& hinge = strand.AddComponent<engine::HingeJoint2D>();
        // The root shares the hair's position and rotation, so for a pivot directly under the hair
        // at unit scale, its local position is the same point in the root's space.
        engine::Vector3 local = pivot.Transform->LocalPosition();
        hinge.SetAnchors({0.0f, 1.0f}, {local.x, local.y}, false);
        hinge.SetConnectedBody(&rootBody);
        // The x and y of AngleLimits go in as the hinge's first and second limit.
        hinge.SetLimits(true, pivot.AngleLimits.x, pivot.AngleLimits.y);
        _physicsBodies.emplace_back(&strand);
        // The strand takes the swinging body's turn and keeps its own place.
        auto& strandFollow = pivot.Transform->GetEntity().AddComponent<FollowTransform>();
        strandFollow.SetFollow(&strand.GetTransform());
        strandFollow.SetFreezePosition(true);
        _physicsFollowTransforms.emplace_back(&strandFollow);
    }
}

// The follow components sit on the hair's own strands, not on the created entities, so they need
// removing separately, and they go first because they point at the bodies. The root goes last, as
// the hinges are connected to it. References already gone are skipped, and clearing the records
// makes a second call do nothing.
void AvatarHair::DestroyPhysics() {
    for (const auto& follow : _physicsFollowTransforms)
        if (follow) engine::Runtime::Destroy(*follow);
    _physicsFollowTransforms.clear();
    for (const auto& body : _physicsBodies)
        if (body) engine::Runtime::Destroy(*body);
    _physicsBodies.clear();
    if (_physicsRoot) engine::Runtime::Destroy(*_physicsRoot);
    _physicsRoot = nullptr;
}

void AvatarHair::ExecuteCommand(JX::FromBrel::Utils::ICommand& command) {
    command.Accept(*this);
}

} // namespace QV::Brel::Core::Avatar

ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarHair)
ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarHair::Pivot)
