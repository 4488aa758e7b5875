#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "characters/look/AvatarCharacterData.h"
#include "characters/outfit/AvatarOutfit.h"
#include "engine/core/Component.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "framework/commands/ICommandExecutor.h"

namespace QV::Brel::Core::Avatar {

/// The clothes of the baby build: a diaper, which it always wears, a swaddling cloth and a neck accessory.
class AvatarBabyOutfit : public engine::Component, public JX::FromBrel::Utils::ICommandExecutor {
public:
    static void Describe(engine::Type<AvatarBabyOutfit>& type);
    static constexpr std::string_view ClassName = "AvatarBabyOutfit";

    void Configure(NotifyOutfitChanged notifyOutfitChanged) { _notifyOutfitChanged = std::move(notifyOutfitChanged); }

    // An unlisted diaper draws the default one; the name asked for stays stored.
    void SetBabyDiaper(const std::string& diaper);
    void SetBabySwaddling(const std::string& swaddling);
    void SetNeckAccessory(const std::string& neckAccessoryName);
    // Every baby may wear all three kinds; any other kind is rejected with "".
    std::string Equip(AvatarVisualDefinitionType definitionType, const std::string& definitionName, bool& rejected);

    // A swaddling cloth covers the back hair.
    static AvatarBodyPart GetBodyVisibFromSwaddling(const std::string& definitionName);
    AvatarBodyPart GetBodyVisibility() const { return GetBodyVisibFromSwaddling(_swaddling.value_or("")); }
    void SetVisibility(AvatarBodyPart /*visibility*/) {}

    void SyncDataTo(AvatarCharacterData& data) const;
    void ExecuteCommand(JX::FromBrel::Utils::ICommand& command) override;

    NotifyOutfitChanged _notifyOutfitChanged;

private:
    engine::Ref<engine::VectorSpriteRenderer> _diaperBodyRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _diaperLeftShoeRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _diaperRightShoeRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _swaddlingRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _neckAccessoryRenderer;
    std::optional<std::string> _diaper;
    std::optional<std::string> _swaddling;
    std::optional<std::string> _neckAccessory;
};

} // namespace QV::Brel::Core::Avatar
