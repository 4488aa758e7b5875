#pragma once

#include "characters/look/AvatarEnums.h"
#include "engine/core/Component.h"
#include "framework/commands/ICommandExecutor.h"

namespace QV::Brel::Core::Avatar {

/// A collider of a character that takes commands for one body part and hands them to the character.
class AvatarCommandReceiver : public engine::Component {
public:
    static void Describe(engine::Type<AvatarCommandReceiver>& type);

    AvatarBodyPart BodyPart() const { return _bodyPart; }
    // Set by the character that owns the rig; none until then.
    JX::FromBrel::Utils::ICommandExecutor* Target = nullptr;
    engine::Ref<engine::Object> TargetOwner;

    // The target, unless it has gone.
    JX::FromBrel::Utils::ICommandExecutor* LiveTarget() const { return TargetOwner ? Target : nullptr; }

private:
    AvatarBodyPart _bodyPart = AvatarBodyPart::Base;
};

} // namespace QV::Brel::Core::Avatar
