#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "characters/head/AvatarEye.h"
#include "characters/head/AvatarHair.h"
#include "characters/look/AvatarCharacterData.h"
#include "characters/look/AvatarTemplateDefinitions.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "framework/commands/ICommandExecutor.h"
#include "items/avatar/IEyeLooking.h"
#include "scene/rendering/SortedRendererController.h"

namespace QV::Brel::Core::Avatar {

class AvatarEmoji;

/// A character's face: the head shape places the anchors of the face parts, mirrored for the right side; the parts
/// are drawn at them, and the five look colours are kept with their densities and given to the face, the eyes and the
/// hair.
class AvatarHead : public engine::Component, public IEyeLooking, public JX::FromBrel::Utils::ICommandExecutor {
public:
    static void Describe(engine::Type<AvatarHead>& type);
    static constexpr std::string_view ClassName = "AvatarHead";

    void SetSortedRendererController(engine::Ref<SortedRendererController> srCtr) { _sortedRendererController = srCtr; }
    bool CanUseEmoji() const;
    void SetCanUseEmoji(bool canUseEmoji);

    void SetHeadShape(const std::string& shapeName);
    void SetLeftEyeShape(const std::string& definitionName);
    void SetRightEyeShape(const std::string& definitionName);
    void SetEyeShape(const std::string& leftDefinitionName, const std::string& rightDefinitionName);
    void SetLeftEyeballPattern(const std::string& definitionName);
    void SetRightEyeballPattern(const std::string& definitionName);
    void SetEyebrowShape(const std::string& shapeName);
    void SetMouthShape(const std::string& shapeName);
    void SetNoseShape(const std::string& shapeName);
    void SetEarShape(const std::string& shapeName);
    void SetFacialHairShape(const std::string& shapeName);
    void SetFaceTraitsShape(const std::string& shapeName);
    void SetCheekShape(const std::string& shapeName);
    void SetHair(const std::string& hairName);
    // Replaces the hair with the definition's, or leaves the head bald without one.
    void SetHair(const AvatarHairDefinition* hairDefinition);

    // Keeps the colour under its group (its density too, when asked) and gives it to the hair, the eyes and the face.
    void SetColor(const ColorReference& colorReference, bool changeDensity);

    // Hair in front and behind by their bits, the face renderers by the head bit.
    void SetVisibility(AvatarBodyPart visibility);
    void ShowHeadRenderers(bool show);

    void LookAt(engine::Vector2 position) override;
    void LookAtDefault() override;
    void OpenMouth(bool open);

    void SyncDataTo(AvatarCharacterData& data) const;
    void ExecuteCommand(JX::FromBrel::Utils::ICommand& command) override;

    const engine::Ref<AvatarEye>& LeftEye() const { return _leftEye; }
    const engine::Ref<AvatarEye>& RightEye() const { return _rightEye; }
    const engine::Ref<AvatarHair>& Hair() const { return _avatarHair; }
    const engine::Ref<AvatarEmoji>& Emoji() const { return _avatarEmoji; }
    const engine::Ref<engine::Transform>& HatAnchor() const { return _ctrlHat; }
    const engine::Ref<engine::Transform>& GlassesAnchor() const { return _ctrlGlasses; }
    const ColorReference& HairColor() const { return _hairColor; }
    const ColorReference& SkinColor() const { return _skinColor; }

private:
    const AvatarMouthDefinition* Mouth() const;
    void ReapplyColor(const ColorReference& stored);

    engine::Ref<engine::Transform> _ctrlLeftCheek;
    engine::Ref<engine::Transform> _ctrlRightCheek;
    engine::Ref<engine::Transform> _ctrlLeftEye;
    engine::Ref<engine::Transform> _ctrlRightEye;
    engine::Ref<AvatarEye> _leftEye;
    engine::Ref<AvatarEye> _rightEye;
    engine::Ref<engine::Transform> _ctrlLeftEyebrow;
    engine::Ref<engine::Transform> _ctrlRightEyebrow;
    engine::Ref<engine::Transform> _ctrlNose;
    engine::Ref<engine::Transform> _ctrlMouth;
    engine::Ref<engine::Transform> _ctrlHair;
    engine::Ref<engine::Transform> _ctrlLeftEar;
    engine::Ref<engine::Transform> _ctrlRightEar;
    engine::Ref<engine::Transform> _ctrlLeftEyebrowRing;
    engine::Ref<engine::Transform> _ctrlRightEyebrowRing;
    engine::Ref<engine::Transform> _ctrlNoseRing;
    engine::Ref<engine::Transform> _ctrlLeftEarRing;
    engine::Ref<engine::Transform> _ctrlRightEarRing;
    engine::Ref<engine::VectorSpriteRenderer> _headRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _leftEyebrowRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _rightEyebrowRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _leftEarRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _rightEarRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _noseRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _mouthRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _moustacheRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _beardRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _faceTraitsRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _leftCheekRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _rightCheekRenderer;
    engine::Ref<engine::Transform> _ctrlGlasses;
    engine::Ref<engine::Transform> _ctrlHat;
    engine::Ref<engine::Entity> _headRenderers;
    engine::Ref<AvatarEmoji> _avatarEmoji;
    engine::Ref<AvatarHair> _avatarHair;

    // Unset until the first look, so that an empty first part is still drawn.
    std::optional<std::string> _headShape;
    std::optional<std::string> _eyebrowShape;
    // The mouth definition by name; a name without one is no mouth.
    std::optional<std::string> _mouthShape;
    std::optional<std::string> _noseShape;
    std::optional<std::string> _earShape;
    std::optional<std::string> _facialHairShape;
    std::optional<std::string> _faceTraitsShape;
    std::optional<std::string> _cheekShape;
    std::optional<std::string> _hair;
    ColorReference _hairColor;
    ColorReference _facialHairColor;
    ColorReference _eyebrowColor;
    ColorReference _eyesColor;
    ColorReference _skinColor;
    engine::Ref<SortedRendererController> _sortedRendererController;
    // The mask last given, which new hair takes at once.
    AvatarBodyPart _visibility = AvatarBodyPart::All;
};

} // namespace QV::Brel::Core::Avatar
