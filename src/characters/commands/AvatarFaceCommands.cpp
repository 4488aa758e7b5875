/*
 * Applies small changes to a character's face and raises one-shot actions on its rig. Each command
 * stores its values first, and the Accept overload for a part then hands them to that part. Every
 * GetStatic refills one shared instance per command class, so a reference kept from an earlier
 * call sees the values of the latest one.
 */
#include "characters/commands/AvatarFaceCommands.h"

#include "characters/database/AvatarVisualDatabase.h"
#include "characters/head/AvatarEye.h"
#include "characters/head/AvatarHead.h"
#include "characters/look/AvatarMiscDefinitions.h"
#include "characters/rig/Avatar.h"
#include "characters/rig/AvatarEmoji.h"
#include "engine/graph/GraphEvents.h"

namespace QV::Brel::Core::Avatar::Commands {

AvatarLookAt& AvatarLookAt::GetStatic(engine::Vector3 worldPos) {
    static AvatarLookAt instance;
    instance._worldPos = worldPos;
    return instance;
}

void AvatarLookAt::Accept(AvatarEye& eye) {
    // Depth is dropped: a target of (3, 4, 9) makes the eye look at (3, 4).
    eye.LookAt({_worldPos.x, _worldPos.y});
}

AvatarLookAtDefault& AvatarLookAtDefault::GetStatic() {
    static AvatarLookAtDefault instance;
    return instance;
}

void AvatarLookAtDefault::Accept(AvatarEye& eye) {
    eye.LookAtDefault();
}

AvatarOpenEyes& AvatarOpenEyes::GetStatic(bool openLeft, bool openRight) {
    static AvatarOpenEyes instance;
    instance._openLeft = openLeft;
    instance._openRight = openRight;
    return instance;
}

void AvatarOpenEyes::Accept(AvatarEye& eye) {
    // The same command visits either eye and each picks its own flag, so GetStatic(true, false)
    // opens the left eye and closes the other.
    eye.Open(eye.IsLeftEye() ? _openLeft : _openRight);
}

AvatarOpenMouth& AvatarOpenMouth::GetStatic(bool open) {
    static AvatarOpenMouth instance;
    instance._open = open;
    return instance;
}

void AvatarOpenMouth::Accept(AvatarHead& head) {
    head.OpenMouth(_open);
}

AvatarEmojiAttach& AvatarEmojiAttach::GetStatic(std::string key) {
    static AvatarEmojiAttach instance;
    instance._emojiSettingKey = std::move(key);
    return instance;
}

void AvatarEmojiAttach::Accept(AvatarEmoji& emoji) {
    emoji.EmojiAttachingToFace(_emojiSettingKey);
}

void AvatarSetEmojiPoseAction::Accept(Avatar& avatar) {
    // AvatarSetPose raises this flag for the sitting pose, and a pose action must not replace that
    // drawing.
    if (avatar.IsUsingSittingAvatarMask) return;
    auto* pose = AvatarVisualDatabase::Instance().GetVisualDefinition<AvatarPoseDefinition>(
        AvatarVisualDefinitionType::Pose, _parameters);
    const auto& animator = avatar.Animator();
    if (!pose || !animator) return;
    animator->SetTrigger(pose->Trigger);
    animator->Step(0.0f);
    // Clearing the trigger after the zero-length step keeps it from firing again later. The
    // animator is enabled last because a resting pose may have left it switched off.
    animator->ResetTrigger(pose->Trigger);
    animator->SetEnabled(true);
}

AvatarTriggerCustomEvent& AvatarTriggerCustomEvent::GetStatic(std::string eventName) {
    static AvatarTriggerCustomEvent instance;
    instance._eventName = std::move(eventName);
    return instance;
}

void AvatarTriggerCustomEvent::Accept(Avatar& avatar) {
    engine::GraphEvents::RaiseWith(engine::Ref<engine::Entity>(avatar.GetEntity()), _eventName, {});
}

} // namespace QV::Brel::Core::Avatar::Commands
