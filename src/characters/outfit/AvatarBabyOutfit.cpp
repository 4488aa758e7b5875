/*
 * Dresses the baby build by storing a piece's name, looking up its definition and handing the
 * graphics to the renderers. The setters do only that, while `Equip` wraps them for callers that
 * need the replaced name and a notification. The stored names also feed the visibility mask and
 * the saved character data.
 */
#include "characters/outfit/AvatarBabyOutfit.h"

#include "characters/database/AvatarVisualDatabase.h"
#include "characters/rig/AvatarDefinitionLookup.h"
#include "characters/utils/AvatarUtils.h"
#include "framework/commands/ICommand.h"
#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core::Avatar {

void AvatarBabyOutfit::Describe(engine::Type<AvatarBabyOutfit>& type) {
    type.Field("_diaperBodyRenderer", &AvatarBabyOutfit::_diaperBodyRenderer)
        .Field("_diaperLeftShoeRenderer", &AvatarBabyOutfit::_diaperLeftShoeRenderer)
        .Field("_diaperRightShoeRenderer", &AvatarBabyOutfit::_diaperRightShoeRenderer)
        .Field("_swaddlingRenderer", &AvatarBabyOutfit::_swaddlingRenderer)
        .Field("_neckAccessoryRenderer", &AvatarBabyOutfit::_neckAccessoryRenderer);
}

void AvatarBabyOutfit::SetBabyDiaper(const std::string& diaper) {
    // An unset name matches nothing, so the first call draws even for "".
    if (_diaper == diaper) return;
    // Stored before the lookup, so repeating an unlisted name returns above without searching or
    // logging again.
    _diaper = diaper;
    const auto* definition = FindDefinition<AvatarBabyDiaperDefinition>(AvatarVisualDefinitionType::BabyDiaper, diaper);
    if (!definition)
        definition = AvatarVisualDatabase::Instance().GetDefaultVisualDefinition<AvatarBabyDiaperDefinition>(
            AvatarVisualDefinitionType::BabyDiaper);
    if (!definition) {
        GameLogger::LogError(ClassName, "No diaper definition found for " + diaper, &GetEntity());
        // The renderers keep what they showed before, while the new name is already stored.
        return;
    }
    SetPartGraphic(_diaperBodyRenderer, &definition->BodyGraphic);
    // Both shoes share one graphic.
    SetPartGraphic(_diaperLeftShoeRenderer, &definition->ShoesGraphic);
    SetPartGraphic(_diaperRightShoeRenderer, &definition->ShoesGraphic);
}

void AvatarBabyOutfit::SetBabySwaddling(const std::string& swaddling) {
    if (_swaddling == swaddling) return;
    _swaddling = swaddling;
    const auto* definition =
        FindDefinition<AvatarBabySwaddlingDefinition>(AvatarVisualDefinitionType::BabySwaddling, swaddling);
    // Unlike the diaper, a cloth has no default: an unknown name passes a null graphic.
    SetPartGraphic(_swaddlingRenderer, definition ? &definition->Graphic : nullptr);
}

void AvatarBabyOutfit::SetNeckAccessory(const std::string& neckAccessoryName) {
    if (_neckAccessory == neckAccessoryName) return;
    _neckAccessory = neckAccessoryName;
    const auto* definition =
        FindDefinition<AvatarNeckAccessoryDefinition>(AvatarVisualDefinitionType::NeckAccessory, neckAccessoryName);
    SetPartGraphic(_neckAccessoryRenderer, definition ? &definition->Graphic : nullptr);
}

std::string AvatarBabyOutfit::Equip(AvatarVisualDefinitionType definitionType, const std::string& definitionName,
                                    bool& rejected) {
    std::string replaced;
    switch (definitionType) {
    case AvatarVisualDefinitionType::BabySwaddling:
        // Copied before the setter overwrites it; a piece that was never set is returned as "".
        replaced = _swaddling.value_or("");
        SetBabySwaddling(definitionName);
        break;
    case AvatarVisualDefinitionType::BabyDiaper:
        replaced = _diaper.value_or("");
        SetBabyDiaper(definitionName);
        break;
    case AvatarVisualDefinitionType::NeckAccessory:
        replaced = _neckAccessory.value_or("");
        SetNeckAccessory(definitionName);
        break;
    // Leaves before the notification, with nothing changed.
    default: rejected = true; return "";
    }
    rejected = false;
    // Sent even when the name was already worn and the setter returned early. The direct setters
    // do not notify.
    if (_notifyOutfitChanged) _notifyOutfitChanged(definitionType, definitionName, AvatarBodyPart::Hip);
    return replaced;
}

AvatarBodyPart AvatarBabyOutfit::GetBodyVisibFromSwaddling(const std::string& definitionName) {
    // The mask depends on the definition being found, not on the name being non-empty, so an
    // unlisted cloth leaves the back hair visible.
    if (FindDefinition<AvatarBabySwaddlingDefinition>(AvatarVisualDefinitionType::BabySwaddling, definitionName))
        return AvatarBodyPart::All & ~AvatarBodyPart::BackHair;
    return AvatarBodyPart::All;
}

void AvatarBabyOutfit::SyncDataTo(AvatarCharacterData& data) const {
    // Unset and empty names both become "" in the data, so the difference between them is not
    // saved.
    data.BabyDiaper = _diaper.value_or("");
    data.BabySwaddling = _swaddling.value_or("");
    data.NeckAccessory = _neckAccessory.value_or("");
}

void AvatarBabyOutfit::ExecuteCommand(JX::FromBrel::Utils::ICommand& command) {
    command.Accept(*this);
}

} // namespace QV::Brel::Core::Avatar

ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarBabyOutfit)
