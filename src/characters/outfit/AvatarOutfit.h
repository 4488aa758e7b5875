#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "characters/look/AvatarCharacterData.h"
#include "characters/look/AvatarEnums.h"
#include "engine/core/Component.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "framework/commands/ICommandExecutor.h"

namespace QV::Brel::Core::Avatar {

// (kind, the name asked for, the body part the change is reported on).
using NotifyOutfitChanged =
    std::function<void(AvatarVisualDefinitionType definitionType, const std::string& definitionName, AvatarBodyPart)>;

/// The clothes of the grown and child builds: top with sleeves, bottom with trouser legs, shoes and socks, neck
/// accessory, gloves and bag. It keeps to what the character type may wear, keeps a bottom on a character that may
/// not go without, expands suits into their pieces and reports each equip with the piece it replaced.
class AvatarOutfit : public engine::Component, public JX::FromBrel::Utils::ICommandExecutor {
public:
    static void Describe(engine::Type<AvatarOutfit>& type);
    static constexpr std::string_view ClassName = "AvatarOutfit";

    void Configure(NotifyOutfitChanged notifyOutfitChanged) { _notifyOutfitChanged = std::move(notifyOutfitChanged); }

    void SetTop(const std::string& topName);
    void SetBottom(const std::string& bottomName);
    void SetShoes(const std::string& shoesName);
    void SetGloves(const std::string& gloves);
    void SetNeckAccessory(const std::string& neckAccessoryName);
    void SetBag(const std::string& bagName);
    // Puts a whole suit on; a blank accessory entry keeps what is worn. Sends no change notification.
    void SetOutfit(const std::string& outfitName);

    // Puts one piece on (an empty name takes it off) and returns the name it replaced ("" for nothing). A kind the
    // character may not wear is rejected and changes nothing.
    std::string Equip(AvatarVisualDefinitionType definitionType, const std::string& definitionName, bool& rejected);

    // The sleeve, glove, trouser-leg, sock and shoe renderers by the outfit mask; nothing else.
    void SetVisibility(AvatarBodyPart visibility);
    AvatarBodyPart GetBodyVisibility() const { return AvatarBodyPart::All; }

    void SyncDataTo(AvatarCharacterData& data) const;
    void ExecuteCommand(JX::FromBrel::Utils::ICommand& command) override;

    AvatarBodyType BodyType = AvatarBodyType::Thin;
    const std::string& OutfitSuit() const { return _outfitSuit; }

    bool CanEquipOutfitSuit = true;
    bool CanEquipTop = true;
    bool CanEquipBottom = true;
    bool CanEquipShoes = true;
    bool CanEquipNeckAccessory = true;
    bool CanEquipGloves = true;
    bool CanEquipBag = true;
    bool AllowNaked = false;

    NotifyOutfitChanged _notifyOutfitChanged;

private:
    // Puts the default suit's bottom on when the character may not go without one.
    void EnsureBottom();
    void DrawBottom(const std::string& bottomName);

    engine::Ref<engine::VectorSpriteRenderer> _outfitTopFrontRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _outfitTopBackRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _outfitLeftArmRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _outfitLeftArmUpperRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _outfitLeftArmLowerRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _outfitRightArmRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _outfitRightArmUpperRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _outfitRightArmLowerRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _outfitBottomFrontRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _outfitBottomBackRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _outfitLeftLegRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _outfitLeftLegUpperRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _outfitLeftLegLowerRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _outfitRightLegRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _outfitRightLegUpperRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _outfitRightLegLowerRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _outfitLeftShoeRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _outfitRightShoeRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _outfitLeftSockRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _outfitRightSockRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _outfitNeckAccessoryRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _outfitLeftGloveHandRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _outfitLeftGloveArmUpperRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _outfitLeftGloveArmLowerRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _outfitLeftGloveArmRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _outfitRightGloveHandRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _outfitRightGloveArmUpperRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _outfitRightGloveArmLowerRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _outfitRightGloveArmRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _outfitBagRenderer;

    // Unset until the first look, so that an empty first piece is still drawn.
    std::optional<std::string> _outfitTop;
    std::optional<std::string> _outfitBottom;
    std::optional<std::string> _outfitShoes;
    std::optional<std::string> _outfitNeckAccessory;
    std::optional<std::string> _outfitGloves;
    std::optional<std::string> _outfitBag;
    std::string _outfitSuit;
};

} // namespace QV::Brel::Core::Avatar
