#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "framework/commands/ICommandExecutor.h"

namespace QV::Brel::Core::Avatar {

/// Puts an emoji picture in place of a character's face, on a base in the head's own shape when the emoji asks.
class AvatarEmoji : public engine::Component, public JX::FromBrel::Utils::ICommandExecutor {
public:
    static void Describe(engine::Type<AvatarEmoji>& type);

    // Commands reach the emoji only when the character may show emoji.
    void ExecuteCommand(JX::FromBrel::Utils::ICommand& command) override;
    // Shows the emoji of that name; an unlisted or empty one brings the face back.
    void EmojiAttachingToFace(const std::string& key);
    const std::string& EmojiSettingKey() const { return _emojiSettingKey; }

    // The head shape's name, set by the head when its shape changes.
    std::string HeadShapeDefinition;
    bool CanUseEmoji = false;

private:
    engine::Ref<engine::Entity> _emotionGroup;
    engine::Ref<engine::Entity> _faceGroup;
    engine::Ref<engine::VectorSpriteRenderer> _emojiBaseRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _emojiRenderer;
    std::string _emojiSettingKey;
};

} // namespace QV::Brel::Core::Avatar
