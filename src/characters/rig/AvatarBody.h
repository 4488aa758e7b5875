#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "characters/look/AvatarBodyDefinitions.h"
#include "characters/look/AvatarCharacterData.h"
#include "characters/look/AvatarMiscDefinitions.h"
#include "engine/core/Component.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "framework/commands/ICommandExecutor.h"

namespace QV::Brel::Core::Avatar {

/// Draws a character's body, neck, arms, hands, legs and feet from its body build and the four limb shapes, tints
/// them with the skin colour, and says which hands may show and which clothing regions the limbs hide.
class AvatarBody : public engine::Component, public JX::FromBrel::Utils::ICommandExecutor {
public:
    static void Describe(engine::Type<AvatarBody>& type);
    static constexpr std::string_view ClassName = "AvatarBody";

    AvatarBodyType BodyType() const { return _bodyType; }
    void SetBodyType(AvatarBodyType bodyType) { _bodyType = bodyType; }

    void SetBody(const std::string& bodyName);
    void SetLeftArmSpecShape(const std::string& shapeName);
    void SetRightArmSpecShape(const std::string& shapeName);
    void SetLeftLegSpecShape(const std::string& shapeName);
    void SetRightLegSpecShape(const std::string& shapeName);
    // A skin colour is kept (its density too, when asked); any other colour is applied and forgotten.
    void SetColor(const ColorReference& colorReference, bool changeDensity);

    // The regions that the arm shapes allow: a shape without a hand hides that hand.
    AvatarBodyPart GetBodyVisibility() const;
    // The clothing regions that the limb shapes leave: sleeves, gloves, trouser legs, socks and shoes.
    AvatarBodyPart GetOutfitVisibility() const;
    // Shows each hand by its bit; nothing else.
    void SetVisibility(AvatarBodyPart visibility);

    void SyncDataTo(AvatarCharacterData& data) const;
    void ExecuteCommand(JX::FromBrel::Utils::ICommand& command) override;

    // The names last set; none until the first look is applied.
    const std::optional<std::string>& Body() const { return _body; }
    const ColorReference& SkinColor() const { return _skinColor; }

private:
    struct Limb {
        engine::Ref<engine::VectorSpriteRenderer> Whole;
        engine::Ref<engine::VectorSpriteRenderer> Upper;
        engine::Ref<engine::VectorSpriteRenderer> Lower;
        engine::Ref<engine::VectorSpriteRenderer> End;
    };
    enum class Side { Left, Right };

    Limb Arm(Side side) const;
    Limb Leg(Side side) const;
    void DrawArm(Side side, const std::optional<std::string>& shapeName);
    void DrawLeg(Side side, const std::optional<std::string>& shapeName);
    void DrawStoredSpecs();
    const AvatarBodyDefinition* DrawnBody() const;
    static void DrawLimb(const Limb& limb, const SVGDataObject* whole, const SVGDataObject* upper,
                         const SVGDataObject* lower, const SVGDataObject* end, bool tint);

    engine::Ref<engine::VectorSpriteRenderer> _bodyRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _neckRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _leftArmRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _rightArmRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _leftArmUpperRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _leftArmLowerRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _rightArmUpperRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _rightArmLowerRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _leftHandRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _rightHandRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _leftLegRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _rightLegRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _leftLegUpperRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _leftLegLowerRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _rightLegUpperRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _rightLegLowerRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _leftFootRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _rightFootRenderer;

    AvatarBodyType _bodyType = AvatarBodyType::Thin;
    // Unset is not "": the first look draws every part, even an empty one.
    std::optional<std::string> _body;
    std::optional<std::string> _leftArmSpec;
    std::optional<std::string> _rightArmSpec;
    std::optional<std::string> _leftLegSpec;
    std::optional<std::string> _rightLegSpec;
    ColorReference _skinColor;
    // The build drawn now: the stored one, or the first thin build for an unlisted name.
    std::string _drawnBody;
};

} // namespace QV::Brel::Core::Avatar
