#pragma once

#include <string>

#include "characters/commands/AvatarCommand.h"
#include "engine/math/Vector.h"

namespace QV::Brel::Core::Avatar::Commands {

/// Both eyes look at a point in the world.
class AvatarLookAt : public AvatarCommand {
public:
    using AvatarCommand::Accept;
    static AvatarLookAt& GetStatic(engine::Vector3 worldPos);
    void Accept(AvatarEye& eye) override;

private:
    engine::Vector3 _worldPos;
};

/// Both eyes go back to rest.
class AvatarLookAtDefault : public AvatarCommand {
public:
    using AvatarCommand::Accept;
    static AvatarLookAtDefault& GetStatic();
    void Accept(AvatarEye& eye) override;
};

/// Opens or closes each eye on its own.
class AvatarOpenEyes : public AvatarCommand {
public:
    using AvatarCommand::Accept;
    static AvatarOpenEyes& GetStatic(bool openLeft, bool openRight);
    void Accept(AvatarEye& eye) override;

private:
    bool _openLeft = true;
    bool _openRight = true;
};

/// Opens or closes the mouth.
class AvatarOpenMouth : public AvatarCommand {
public:
    using AvatarCommand::Accept;
    static AvatarOpenMouth& GetStatic(bool open);
    void Accept(AvatarHead& head) override;

private:
    bool _open = false;
};

/// Shows an emoji in place of the face; an unknown key brings the face back.
class AvatarEmojiAttach : public AvatarCommand {
public:
    using AvatarCommand::Accept;
    static AvatarEmojiAttach& GetStatic(std::string key);
    void Accept(AvatarEmoji& emoji) override;

private:
    std::string _emojiSettingKey;
};

/// Plays a pose action once, unless the character sits.
class AvatarSetEmojiPoseAction : public AvatarCommand {
public:
    using AvatarCommand::Accept;
    explicit AvatarSetEmojiPoseAction(std::string poseName) : _parameters(std::move(poseName)) {}
    void Accept(Avatar& avatar) override;

private:
    std::string _parameters;
};

/// Raises a named graph event, without arguments, on the rig's own object.
class AvatarTriggerCustomEvent : public AvatarCommand {
public:
    using AvatarCommand::Accept;
    static AvatarTriggerCustomEvent& GetStatic(std::string eventName);
    void Accept(Avatar& avatar) override;

private:
    std::string _eventName;
};

} // namespace QV::Brel::Core::Avatar::Commands
