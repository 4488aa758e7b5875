#pragma once

#include <string>
#include <string_view>

#include "characters/head/AvatarHead.h"
#include "characters/limbs/AnimalLimpManager.h"
#include "characters/look/AvatarCharacterData.h"
#include "characters/outfit/AvatarBabyOutfit.h"
#include "characters/outfit/AvatarOutfit.h"
#include "characters/rig/AvatarBody.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/commands/ICommandExecutor.h"
#include "scene/kernel/IInitializeable.h"
#include "scene/rendering/SortedRendererController.h"

namespace QV::Brel::Core::Avatar {

class AvatarAccessoryPresets;
class AvatarConfigurator;
class AvatarFx;

/// The root of a character's rig: it holds the head, body, clothes, hat and glasses, effects and the directory of
/// the character's areas, dresses all of them from a look record, combines what each lets show, and passes every
/// command on to its parts in a fixed order.
class Avatar : public engine::Component, public JX::FromBrel::Utils::ICommandExecutor, public IInitializeable {
public:
    static void Describe(engine::Type<Avatar>& type);
    static constexpr std::string_view ClassName = "Avatar";

    // After an outfit or baby-outfit change, with the body part the change reports.
    engine::Event<AvatarBodyPart> OnOutfitChanged;

    void Initialize() override;
    void ConfigureConstant(const AvatarCharacterConstantData* constantData);
    void Configure(const AvatarCharacterData* data);
    static void SetHeadVisual(AvatarHead& avatarHead, const AvatarCharacterData& data);
    void CC_ConfigurePresets(const AvatarAccessoryPresetsData* presetsData);

    // Combines the masks of the limbs, the hat and glasses and the swaddling, and gives each part its share.
    void UpdateVisibility();
    void UpdateEquipmentRemovalTappable();
    void EnableEquipmentRemovalTappable(AvatarVisualDefinitionType type, bool enable);

    void HandleOutfitChanged(AvatarVisualDefinitionType definitionType, const std::string& definitionName,
                             AvatarBodyPart bodyPart);
    void HandleAccessoryChanged(AvatarVisualDefinitionType definitionType, const std::string& definitionName);

    void ExecuteCommand(JX::FromBrel::Utils::ICommand& command) override;
    // Multiplies every recoloured part (and every plain picture) by the colour: a shade, a flash.
    void SetColorMultiplier(engine::Color color);
    // The look the rig draws now.
    void SyncDataTo(AvatarCharacterData& data) const;

    // Where a body part is, by the limb manager's pivots.
    engine::Vector3 GetPosition(AvatarBodyPart bodyPart);
    engine::Transform& GetTransform(AvatarBodyPart bodyPart);
    using engine::Component::GetTransform;
    engine::Ref<engine::Transform> GetSitingMatchPivot() const;
    engine::Ref<engine::Transform> GetLayDownSleepingMatchPivot() const;
    engine::Ref<engine::Transform> GetStandSleepingMatchPivot() const;

    AvatarBodyType BodyType() const { return _avatarBody ? _avatarBody->BodyType() : AvatarBodyType::Thin; }
    const engine::Ref<engine::Animator>& Animator() const { return _animator; }
    const engine::Ref<AvatarHead>& Head() const { return _avatarHead; }
    const engine::Ref<AvatarBody>& Body() const { return _avatarBody; }
    const engine::Ref<AvatarOutfit>& Outfit() const { return _avatarOutfit; }
    const engine::Ref<AvatarBabyOutfit>& BabyOutfit() const { return _avatarBabyOutfit; }
    const engine::Ref<AnimalLimpManager>& LimpManager() const { return _limpManager; }
    const engine::Ref<AvatarAccessoryPresets>& AccessoryPresets() const { return _avatarAccessoryPresets; }
    const engine::Ref<AvatarFx>& Fx() const { return _avatarFx; }
    const engine::Ref<AvatarConfigurator>& Configurator() const { return _configurator; }
    const engine::Ref<Core::SortedRendererController>& SortedRendererController() const {
        return _sortedRendererController;
    }

    bool IsUsingSittingAvatarMask = false;

private:
    // Every rig carries both outfits; only the one for its body dresses it, sees its commands and gives its look, as
    // Configure does. The other, never dressed, would hand back a piece let go on it twice and read as bare.
    AvatarOutfit* DressingOutfit() const { return BodyType() == AvatarBodyType::Baby ? nullptr : _avatarOutfit.Get(); }
    AvatarBabyOutfit* DressingBabyOutfit() const {
        return BodyType() == AvatarBodyType::Baby ? _avatarBabyOutfit.Get() : nullptr;
    }
    engine::Ref<engine::Animator> _animator;
    engine::Ref<AvatarHead> _avatarHead;
    engine::Ref<AvatarBody> _avatarBody;
    engine::Ref<AvatarOutfit> _avatarOutfit;
    engine::Ref<AvatarBabyOutfit> _avatarBabyOutfit;
    engine::Ref<AnimalLimpManager> _limpManager;
    engine::Ref<AvatarAccessoryPresets> _avatarAccessoryPresets;
    engine::Ref<AvatarFx> _avatarFx;
    engine::Ref<AvatarConfigurator> _configurator;
    engine::Ref<Core::SortedRendererController> _sortedRendererController;
};

} // namespace QV::Brel::Core::Avatar
