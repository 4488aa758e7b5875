#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "framework/commands/ICommand.h"

namespace QV::Brel::Core::Avatar {

class AvatarCommandReceiver;

/// Sends a command to every character whose command receiver lies in a capsule at the sender.
class AvatarCommandSender : public engine::Component {
public:
    static void Describe(engine::Type<AvatarCommandSender>& type);
    static constexpr std::string_view ClassName = "AvatarCommandSender";

    // To each receiver with a target that the predicate accepts (every one without a predicate).
    void Send(JX::FromBrel::Utils::ICommand& command,
              const std::function<bool(AvatarCommandReceiver&)>& predicate = {});
    // Calls back for each receiver in the capsule; whether anything at all overlapped.
    bool Detect(const std::function<void(AvatarCommandReceiver&)>& onDetected);
    // Logs every receiver found.
    void Test();
    // A capsule wider than high grows to be as high as it is wide.
    void OnValidate();

    engine::Vector2 _capsuleSize{0.5f, 1.0f};
};

} // namespace QV::Brel::Core::Avatar
