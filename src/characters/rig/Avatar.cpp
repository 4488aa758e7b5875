/*
 * Holds a rig together: it dresses the parts from a look record, keeps their visibility in step
 * and relays commands to them. Initialize wires change callbacks from the accessories and outfits
 * back to the rig, where a change recomputes visibility and, for clothes, the removal controls
 * before OnOutfitChanged is raised. Configure sets the head, the body and one outfit, then runs
 * the same two updates. BodyType chooses between the baby and the ordinary outfit in Configure,
 * SyncDataTo and ExecuteCommand alike. Part references may be empty and are tested before use.
 */
#include "characters/rig/Avatar.h"

#include "characters/coloring/AvatarSVGColorModifier.h"
#include "characters/outfit/AvatarAccessoryPresets.h"
#include "characters/rig/AvatarConfigurator.h"
#include "characters/rig/AvatarDefinitionLookup.h"
#include "characters/rig/AvatarFx.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "framework/commands/ICommand.h"

namespace QV::Brel::Core::Avatar {

void Avatar::Describe(engine::Type<Avatar>& type) {
    type.Field("_animator", &Avatar::_animator)
        .Field("_avatarHead", &Avatar::_avatarHead)
        .Field("_avatarBody", &Avatar::_avatarBody)
        .Field("_avatarOutfit", &Avatar::_avatarOutfit)
        .Field("_avatarBabyOutfit", &Avatar::_avatarBabyOutfit)
        .Field("_limpManager", &Avatar::_limpManager)
        .Field("_avatarAccessoryPresets", &Avatar::_avatarAccessoryPresets)
        .Field("_avatarFx", &Avatar::_avatarFx)
        .Field("_configurator", &Avatar::_configurator)
        .Field("_sortedRendererController", &Avatar::_sortedRendererController);
}

// Must run before changes are expected: until the callbacks are in place, a change of clothes or
// accessory does not reach the rig's handlers.
void Avatar::Initialize() {
    if (_avatarAccessoryPresets)
        _avatarAccessoryPresets->Configure(
            [this](AvatarVisualDefinitionType type, const std::string& name) { HandleAccessoryChanged(type, name); });
    auto outfitChanged = [this](AvatarVisualDefinitionType type, const std::string& name, AvatarBodyPart part) {
        HandleOutfitChanged(type, name, part);
    };
    if (_avatarOutfit) _avatarOutfit->Configure(outfitChanged);
    if (_avatarBabyOutfit) _avatarBabyOutfit->Configure(outfitChanged);
    if (_avatarFx) {
        _avatarFx->Avatar = this;
        _avatarFx->SetSortedRendererController(_sortedRendererController);
    }
}

void Avatar::ConfigureConstant(const AvatarCharacterConstantData* constantData) {
    // Null leaves the earlier permissions standing.
    if (!constantData) return;
    // These permissions go to the ordinary outfit; the baby outfit receives none here.
    if (_avatarOutfit) {
        _avatarOutfit->CanEquipOutfitSuit = constantData->CanEquipOutfitSuit;
        _avatarOutfit->CanEquipTop = constantData->CanEquipOutfitTop;
        _avatarOutfit->CanEquipBottom = constantData->CanEquipOutfitBottom;
        _avatarOutfit->CanEquipShoes = constantData->CanEquipOutfitShoes;
        _avatarOutfit->CanEquipNeckAccessory = constantData->CanEquipNeckAccessory;
        _avatarOutfit->CanEquipGloves = constantData->CanEquipGloves;
        _avatarOutfit->CanEquipBag = constantData->CanEquipBag;
    }
    if (_avatarHead) _avatarHead->SetCanUseEmoji(constantData->CanUseEmoji);
}

// Static and free of the rig's state, so a head outside this rig can be dressed the same way.
void Avatar::SetHeadVisual(AvatarHead& head, const AvatarCharacterData& data) {
    head.SetHeadShape(data.HeadShape);
    head.SetLeftEyeShape(data.LeftEyeShape);
    head.SetRightEyeShape(data.RightEyeShape);
    if (head.LeftEye()) head.LeftEye()->SetEyeballPattern(data.LeftEyeballPattern);
    if (head.RightEye()) head.RightEye()->SetEyeballPattern(data.RightEyeballPattern);
    head.SetEyebrowShape(data.EyebrowShape);
    head.SetMouthShape(data.MouthShape);
    head.SetNoseShape(data.NoseShape);
    head.SetEarShape(data.EarShape);
    head.SetFacialHairShape(data.FacialHairShape);
    head.SetFaceTraitsShape(data.FaceTraitsShape);
    head.SetCheekShape(data.CheekShape);
    head.SetHair(data.Hair);
    head.SetColor(data.HairColor, true);
    head.SetColor(data.EyesColor, true);
    head.SetColor(data.FacialHairColor, true);
    head.SetColor(data.SkinColor, true);
    head.SetColor(data.EyebrowColor, true);
}

void Avatar::Configure(const AvatarCharacterData* data) {
    // Without data the rig keeps its present look, and the updates at the end do not run.
    if (!data) return;
    if (_avatarHead) {
        // Handed over before the shapes, so the head has the controller while they are set.
        _avatarHead->SetSortedRendererController(_sortedRendererController);
        SetHeadVisual(*_avatarHead, *data);
    }
    if (_avatarBody) {
        _avatarBody->SetBody(data->Body);
        _avatarBody->SetLeftArmSpecShape(data->LeftArmSpecShape);
        _avatarBody->SetRightArmSpecShape(data->RightArmSpecShape);
        _avatarBody->SetLeftLegSpecShape(data->LeftLegSpecShape);
        _avatarBody->SetRightLegSpecShape(data->RightLegSpecShape);
        _avatarBody->SetColor(data->SkinColor, true);
    }
    // Asked after SetBody has run. A rig without a body counts as Thin and so takes the ordinary
    // outfit.
    if (BodyType() == AvatarBodyType::Baby) {
        if (_avatarBabyOutfit) {
            _avatarBabyOutfit->SetBabyDiaper(data->BabyDiaper);
            _avatarBabyOutfit->SetBabySwaddling(data->BabySwaddling);
            _avatarBabyOutfit->SetNeckAccessory(data->NeckAccessory);
        }
    } else if (_avatarOutfit) {
        // Set before the garments, so the outfit knows the body type when they arrive.
        _avatarOutfit->BodyType = BodyType();
        _avatarOutfit->SetTop(data->OutfitTop);
        _avatarOutfit->SetBottom(data->OutfitBottom);
        _avatarOutfit->SetShoes(data->OutfitShoes);
        _avatarOutfit->SetGloves(data->Gloves);
        _avatarOutfit->SetNeckAccessory(data->NeckAccessory);
        _avatarOutfit->SetBag(data->Bag);
    }
    // Both updates come last because they read back from the parts what was just put on.
    UpdateVisibility();
    UpdateEquipmentRemovalTappable();
}

void Avatar::CC_ConfigurePresets(const AvatarAccessoryPresetsData* presetsData) {
    if (_avatarAccessoryPresets) {
        // Null data means an empty name for both, so a previous preset is overwritten rather than
        // kept.
        _avatarAccessoryPresets->CC_SetHat(presetsData ? presetsData->Hat : std::string());
        _avatarAccessoryPresets->CC_SetGlasses(presetsData ? presetsData->Glasses : std::string());
    }
    UpdateVisibility();
}

void Avatar::UpdateVisibility() {
    // Starts from what the body lets show and narrows it by AND, so a part shows only if no mask
    // clears it: 0111 from the body, 0110 from the accessories and 0011 from the baby outfit leave
    // 0010. Without a body the start is All.
    AvatarBodyPart visibility = _avatarBody ? _avatarBody->GetBodyVisibility() : AvatarBodyPart::All;
    if (_avatarAccessoryPresets) visibility &= _avatarAccessoryPresets->GetBodyVisibility();
    if (_avatarBabyOutfit) visibility &= _avatarBabyOutfit->GetBodyVisibility();
    if (_avatarBody) _avatarBody->SetVisibility(visibility);
    if (_avatarHead) _avatarHead->SetVisibility(visibility);
    // Clothes follow the body's separate outfit mask, not the combined one.
    if (_avatarOutfit && _avatarBody) _avatarOutfit->SetVisibility(_avatarBody->GetOutfitVisibility());
}

void Avatar::SyncDataTo(AvatarCharacterData& data) const {
    if (_avatarHead) {
        _avatarHead->SyncDataTo(data);
        if (_avatarHead->LeftEye()) _avatarHead->LeftEye()->SyncDataTo(data);
        if (_avatarHead->RightEye()) _avatarHead->RightEye()->SyncDataTo(data);
    }
    if (_avatarBody) _avatarBody->SyncDataTo(data);
    // Only the outfit that dresses this body writes its pieces; when that outfit is missing,
    // nothing is written for clothes and the caller's values stay.
    if (AvatarBabyOutfit* babyOutfit = DressingBabyOutfit())
        babyOutfit->SyncDataTo(data);
    else if (AvatarOutfit* outfit = DressingOutfit())
        outfit->SyncDataTo(data);
}

void Avatar::UpdateEquipmentRemovalTappable() {
    // The scratch record is filled from the parts, so pieces changed since Configure count as they
    // are now.
    AvatarCharacterData data;
    SyncDataTo(data);
    if (_avatarOutfit) {
        EnableEquipmentRemovalTappable(AvatarVisualDefinitionType::Gloves, !IsBlank(data.Gloves));
        EnableEquipmentRemovalTappable(AvatarVisualDefinitionType::BabySwaddling, false);
    } else if (_avatarBabyOutfit) {
        EnableEquipmentRemovalTappable(AvatarVisualDefinitionType::Gloves, false);
        EnableEquipmentRemovalTappable(AvatarVisualDefinitionType::BabySwaddling, !IsBlank(data.BabySwaddling));
    }
    // Outside the branches, since either outfit can carry a neck accessory: a name turns its
    // removal on, a blank one turns it off.
    EnableEquipmentRemovalTappable(AvatarVisualDefinitionType::NeckAccessory, !IsBlank(data.NeckAccessory));
}

void Avatar::EnableEquipmentRemovalTappable(AvatarVisualDefinitionType type, bool enable) {
    if (_configurator && _configurator->EquipmentAreas())
        _configurator->EquipmentAreas()->EnableRemovalTappable(type, enable);
}

void Avatar::HandleOutfitChanged(AvatarVisualDefinitionType, const std::string&, AvatarBodyPart bodyPart) {
    UpdateVisibility();
    UpdateEquipmentRemovalTappable();
    // Raised last, so listeners find visibility and removal state already updated.
    OnOutfitChanged.Raise(bodyPart);
}

void Avatar::HandleAccessoryChanged(AvatarVisualDefinitionType, const std::string&) {
    // Hat and glasses affect what shows but raise no OnOutfitChanged.
    UpdateVisibility();
}

void Avatar::ExecuteCommand(JX::FromBrel::Utils::ICommand& command) {
    // The rig answers before its parts do. The same command object then visits them one after
    // another, so a change made to it on the way is seen by later parts.
    command.Accept(*this);
    if (_avatarHead) _avatarHead->ExecuteCommand(command);
    if (_avatarBody) _avatarBody->ExecuteCommand(command);
    // At most one of these two lookups is non-null, depending on the body type.
    if (AvatarOutfit* outfit = DressingOutfit()) outfit->ExecuteCommand(command);
    if (AvatarBabyOutfit* babyOutfit = DressingBabyOutfit()) babyOutfit->ExecuteCommand(command);
    if (_avatarAccessoryPresets) _avatarAccessoryPresets->ExecuteCommand(command);
    // Limbs get commands only in play mode, unlike the other parts.
    if (_limpManager && engine::Application::IsPlaying()) _limpManager->ExecuteCommand(command);
    if (_avatarFx) _avatarFx->ExecuteCommand(command);
}

engine::Vector3 Avatar::GetPosition(AvatarBodyPart bodyPart) {
    return GetTransform(bodyPart).Position();
}

engine::Transform& Avatar::GetTransform(AvatarBodyPart bodyPart) {
    // Without limbs the rig's own place stands for every part.
    if (!_limpManager) return Component::GetTransform();
    return _limpManager->GetTransform(bodyPart);
}

engine::Ref<engine::Transform> Avatar::GetSitingMatchPivot() const {
    // Without limbs this and the next two pivots are empty references, unlike GetTransform, which
    // falls back to the rig, so callers must test them.
    return _limpManager ? _limpManager->GetSettingMatchPivot() : engine::Ref<engine::Transform>();
}

engine::Ref<engine::Transform> Avatar::GetLayDownSleepingMatchPivot() const {
    return _limpManager ? _limpManager->GetLayDownSleepingMatchPivot() : engine::Ref<engine::Transform>();
}

engine::Ref<engine::Transform> Avatar::GetStandSleepingMatchPivot() const {
    return _limpManager ? _limpManager->GetStandSleepingMatchPivot() : engine::Ref<engine::Transform>();
}

void Avatar::SetColorMultiplier(engine::Color color) {
    if (!_sortedRendererController) return;
    for (engine::VectorSpriteRenderer* renderer : _sortedRendererController->AllSvgRenderers()) {
        // A renderer with a modifier gets the colour through it; only one without has its own
        // colour set directly.
        if (auto modifier = renderer->GetEntity().GetComponent<AvatarSVGColorModifier>())
            modifier->SetColorMultiplier(color);
        else
            renderer->SetColor(color);
    }
}

} // namespace QV::Brel::Core::Avatar

ENGINE_REGISTER(QV::Brel::Core::Avatar::Avatar)
