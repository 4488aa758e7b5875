/*
 * Swaps a character's face for an emoji and back. Commands pass the CanUseEmoji gate, while
 * EmojiAttachingToFace, also registered as a method, does the drawing whether or not the gate is
 * open.
 */
#include "characters/rig/AvatarEmoji.h"

#include "characters/rig/AvatarDefinitionLookup.h"
#include "characters/utils/AvatarUtils.h"
#include "framework/commands/ICommand.h"

namespace QV::Brel::Core::Avatar {

void AvatarEmoji::Describe(engine::Type<AvatarEmoji>& type) {
    type.Field("_emotionGroup", &AvatarEmoji::_emotionGroup)
        .Field("_faceGroup", &AvatarEmoji::_faceGroup)
        .Field("_emojiBaseRenderer", &AvatarEmoji::_emojiBaseRenderer)
        .Field("_emojiRenderer", &AvatarEmoji::_emojiRenderer)
        .Method("EmojiAttachingToFace", &AvatarEmoji::EmojiAttachingToFace);
}

void AvatarEmoji::ExecuteCommand(JX::FromBrel::Utils::ICommand& command) {
    if (CanUseEmoji) command.Accept(*this);
}

void AvatarEmoji::EmojiAttachingToFace(const std::string& key) {
    // A repeated key ends here, so a new HeadShapeDefinition alone doesn't redraw the base; it is
    // read when another key arrives.
    if (key == _emojiSettingKey) return;
    _emojiSettingKey = key;
    const auto* emoji = FindDefinition<AvatarEmojiDefinition>(AvatarVisualDefinitionType::Emoji, key);
    if (!emoji) {
        SetPartGraphic(_emojiBaseRenderer, nullptr);
        SetPartGraphic(_emojiRenderer, nullptr);
        if (_emotionGroup) _emotionGroup->SetActive(false);
        if (_faceGroup) _faceGroup->SetActive(true);
        return;
    }
    const auto* head =
        IsBlank(HeadShapeDefinition)
            ? nullptr
            : FindDefinition<AvatarHeadShapeDefinition>(AvatarVisualDefinitionType::HeadShape, HeadShapeDefinition);
    // The base needs both the emoji's wish and a known head shape; otherwise it is emptied and set
    // back to white, so no earlier emoji's colour remains on it.
    if (emoji->UseBaseColor && head) {
        SetPartGraphic(_emojiBaseRenderer, &head->EmojiBaseColor);
        if (_emojiBaseRenderer) _emojiBaseRenderer->SetColor(emoji->BaseColor);
    } else {
        SetPartGraphic(_emojiBaseRenderer, nullptr);
        if (_emojiBaseRenderer) _emojiBaseRenderer->SetColor(engine::Color::White());
    }
    SetPartGraphic(_emojiRenderer, &emoji->Graphic);
    // The groups are switched opposite ways, so face and emoji don't show together.
    if (_emotionGroup) _emotionGroup->SetActive(true);
    if (_faceGroup) _faceGroup->SetActive(false);
}

} // namespace QV::Brel::Core::Avatar

ENGINE_REGISTER(QV::Brel::Core::Avatar::AvatarEmoji)
