#pragma once

#include <string>

#include "characters/animal/Animal.h"
#include "characters/animal/commands/Animal2Command.h"
#include "characters/look/AvatarEnums.h"
#include "engine/math/Vector.h"
#include "items/avatar/MouthActionType.h"

namespace QV::Brel::Core {
class ActionArea;
class ItemDraggable;
} // namespace QV::Brel::Core

namespace QV::Brel::Core::Animal2 {
// What just happened between the character and a thing.
enum class Interaction : int { ItemInPosition = 0, ItemDetachedFrom = 1, Dressing = 2, Eating = 3, Drinking = 4 };
} // namespace QV::Brel::Core::Animal2

namespace QV::Brel::Core::Animal2::Commands {

// Commands that only tell the character's graph; enums travel as ints.

/// "SetFace" [face type, duration].
class SetFace final : public Animal2Command {
public:
    static SetFace& GetStatic(AnimalFaceType faceType, float duration = -1.0f);
    void Accept(Animal& animal) override;
    using Animal2Command::Accept;

private:
    AnimalFaceType _faceType = AnimalFaceType::Normal;
    float _duration = -1.0f;
};

/// "LookAt" [world point].
class LookAt final : public Animal2Command {
public:
    static LookAt& GetStatic(engine::Vector3 worldPos);
    void Accept(Animal& animal) override;
    using Animal2Command::Accept;

private:
    engine::Vector3 _worldPos;
};

/// "ReachItem" [left hand, world point].
class ReachItem final : public Animal2Command {
public:
    static ReachItem& GetStatic(bool leftHand, engine::Vector3 worldPos);
    void Accept(Animal& animal) override;
    using Animal2Command::Accept;

private:
    bool _leftHand = false;
    engine::Vector3 _worldPos;
};

/// "DoMouthAction" [action type].
class DoMouthAction final : public Animal2Command {
public:
    static DoMouthAction& GetStatic(Avatar::MouthActionType actionType);
    void Accept(Animal& animal) override;
    using Animal2Command::Accept;

private:
    Avatar::MouthActionType _actionType = Avatar::MouthActionType::None;
};

/// "EmojiAttach" [key], only for a character that may show emoji.
class EmojiAttach final : public Animal2Command {
public:
    static EmojiAttach& GetStatic(std::string emojiSettingKey);
    void Accept(Animal& animal) override;
    using Animal2Command::Accept;

private:
    std::string _emojiSettingKey;
};

/// "Interact" [interaction, body part, area or none, item or none].
class Interact final : public Animal2Command {
public:
    Interact(Interaction interaction, Avatar::AvatarBodyPart bodyPart)
        : _interaction(interaction), _bodyPart(bodyPart) {}
    Interact(Interaction interaction, Avatar::AvatarBodyPart bodyPart, ActionArea* area, ItemDraggable* item);
    void Accept(Animal& animal) override;
    using Animal2Command::Accept;

private:
    Interaction _interaction;
    Avatar::AvatarBodyPart _bodyPart;
    engine::Ref<engine::Object> _area;
    engine::Ref<engine::Object> _item;
};

/// "SetEmojiPoseAction" [pose name]; a baby does not take it.
class SetEmojiPoseAction final : public Animal2Command {
public:
    explicit SetEmojiPoseAction(std::string poseName) : _parameters(std::move(poseName)) {}
    void Accept(Animal& animal) override;
    using Animal2Command::Accept;

private:
    std::string _parameters;
};

/// Sets the character's graph variable "canTriggerEmojiPoseAction".
class SetEmojiPoseActionEnable final : public Animal2Command {
public:
    static constexpr const char* CanTriggerEmojiPoseAction = "canTriggerEmojiPoseAction";
    explicit SetEmojiPoseActionEnable(bool enabled) : _enabled(enabled) {}
    void Accept(Animal& animal) override;
    using Animal2Command::Accept;

private:
    bool _enabled;
};

} // namespace QV::Brel::Core::Animal2::Commands
