#pragma once

#include <vector>

#include "characters/look/AvatarEnums.h"
#include "characters/look/AvatarMiscDefinitions.h"
#include "characters/look/ColorReference.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "framework/commands/ICommandExecutor.h"
#include "framework/effects/FollowTransform.h"
#include "scene/rendering/SortedRendererController.h"

namespace QV::Brel::Core::Avatar {

/// A hair style as it stands on a head: the pieces in front of and behind the head, shown or hidden for hats and
/// glasses, tinted with the hair colour, and strands that can swing on hinges as the character moves.
class AvatarHair : public engine::Component, public JX::FromBrel::Utils::ICommandExecutor {
public:
    static void Describe(engine::Type<AvatarHair>& type);

    /// A strand that swings: its pivot and how its hinge behaves.
    struct Pivot {
        static void Describe(engine::Type<Pivot>& type);
        float AngularDrag = 0.0f;
        float Mass = 1.0f;
        // Lower and upper hinge angle, degrees.
        engine::Vector2 AngleLimits;
        engine::Ref<engine::Transform> Transform;
    };

    // Registers the hair's renderers with the controller once more, so that they follow its order.
    void UpdateRenderers(SortedRendererController* sortedRendererController);
    void AddRenderersToController(SortedRendererController* controller);
    void RemoveRenderersFromController(SortedRendererController* controller);

    void SetFrontHairVisible(bool visible);
    void SetBackHairVisible(bool visible);
    void SetVisibility(AvatarBodyPart visibility);

    // Only a hair colour is kept; its density too when asked.
    void SetColor(const ColorReference& colorReference, bool changeDensity);
    void SetColor(const AvatarColorDefinition& colorDefinition, float density);

    void BuildPhysics();
    void DestroyPhysics();
    bool HasPhysics() const { return static_cast<bool>(_physicsRoot); }

    void ExecuteCommand(JX::FromBrel::Utils::ICommand& command) override;

    const std::vector<engine::Ref<engine::VectorSpriteRenderer>>& FrontRenderers() const { return _frontRenderers; }
    const std::vector<engine::Ref<engine::VectorSpriteRenderer>>& BackRenderers() const { return _backRenderers; }

private:
    void OnStart() override;
    void OnDestroy() override;

    std::vector<engine::Ref<engine::VectorSpriteRenderer>> _frontRenderers;
    std::vector<engine::Ref<engine::VectorSpriteRenderer>> _backRenderers;
    bool _enablePhysics = false;
    std::vector<Pivot> _pivots;
    engine::Ref<engine::Entity> _physicsRoot;
    std::vector<engine::Ref<QVFramework::Common::FollowTransform>> _physicsFollowTransforms;
    // The swinging bodies, one a pivot, which live outside the hair so that physics alone moves them.
    std::vector<engine::Ref<engine::Entity>> _physicsBodies;
    ColorReference _hairColor;
};

} // namespace QV::Brel::Core::Avatar
