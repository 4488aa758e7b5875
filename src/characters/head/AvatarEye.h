#pragma once

#include <optional>
#include <string>

#include "characters/look/AvatarCharacterData.h"
#include "characters/look/AvatarFaceDefinitions.h"
#include "characters/look/AvatarMiscDefinitions.h"
#include "characters/look/AvatarShapeDefinitions.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "framework/commands/ICommandExecutor.h"
#include "items/avatar/IEyeLooking.h"

namespace QV::Brel::Core::Avatar {

/// One eye of a character: drawn from its eye shape and eyeball pattern, it opens and closes, and its eyeball eases
/// toward a look target that stays inside the eye.
class AvatarEye : public engine::Component, public JX::FromBrel::Utils::ICommandExecutor, public IEyeLooking {
public:
    static void Describe(engine::Type<AvatarEye>& type);

    bool IsLeftEye() const { return !_isMirrored; }

    void SetEyeShape(const std::string& definitionName);
    void SetEyeballPattern(const std::string& definitionName);
    // Applies a colour with its own density; the eye keeps no colour.
    void SetColor(const ColorReference& colorReference);
    void SetColor(const AvatarColorDefinition& colorDefinition, float density);
    void Open(bool open);
    void LookAt(engine::Vector2 position) override;
    void LookAtDefault() override;
    void SetEyeLookingReferencePivot(engine::Ref<engine::Transform> pivot) { _eyeLookingReferencePivot = pivot; }

    void SyncDataTo(AvatarCharacterData& data) const;
    void ExecuteCommand(JX::FromBrel::Utils::ICommand& command) override;

    // In the eye's own space.
    engine::Vector2 EyeballTarget() const { return _eyeballTargetLocalPos; }
    engine::Vector2 EyeballRest() const { return _eyeballInitialLocalPos; }
    const engine::Ref<engine::Transform>& Eyeball() const { return _ctrlEyeball; }

private:
    void OnLateUpdate() override;
    const AvatarEyeShapeDefinition* Shape() const;
    const AvatarEyeballPatternDefinition* Pattern() const;

    engine::Ref<engine::VectorSpriteRenderer> _eyeWhiteRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _eyeballShapeRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _eyeballPatternRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _eyeSocketRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _eyelashRenderer;
    engine::Ref<engine::Transform> _ctrlEyeball;
    bool _isMirrored = false;
    // Per second: at 10 and 60 frames a second, each frame covers a sixth of the way left.
    float _eyeballMoveSpeed = 10.0f;
    engine::Ref<engine::Transform> _eyeLookingReferencePivot;
    // The definitions by name; none until set, and a name without a definition is no shape.
    std::optional<std::string> _eyeShape;
    std::optional<std::string> _eyeballPattern;
    engine::Vector2 _eyeballInitialLocalPos;
    engine::Vector2 _eyeballTargetLocalPos;
};

} // namespace QV::Brel::Core::Avatar
