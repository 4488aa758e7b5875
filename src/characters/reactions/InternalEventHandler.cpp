/*
 * Translates events raised on an entity into rig commands. OnMade hooks a callback that hands the
 * event's name and arguments to Handle, which picks a branch by name, reads the arguments through
 * typed helpers and passes a command to Execute. Execute asks Target for the receiver, so without
 * an owner the command is dropped and no error is logged. A false from Handle makes the callback
 * log the event as wrong. OnDestroy removes the hook.
 */
#include "characters/reactions/InternalEventHandler.h"

#include <optional>

#include "characters/animal/Animal.h"
#include "characters/animal/commands/SetPose.h"
#include "characters/commands/AvatarFaceCommands.h"
#include "characters/commands/AvatarPlayFx.h"
#include "characters/commands/AvatarPoseCommands.h"
#include "engine/core/Entity.h"
#include "engine/graph/GraphEvents.h"
#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core::Animal2 {

using namespace Avatar::Commands;

namespace {

// This and the next two helpers return an empty optional for a missing argument or one of another
// type; nothing is converted, so an int 1 is not read as true.
std::optional<bool> AsBool(std::span<const engine::Value> arguments, size_t index) {
    if (index >= arguments.size() || !arguments[index].Is<bool>()) return std::nullopt;
    return arguments[index].Get<bool>();
}

std::optional<int> AsInt(std::span<const engine::Value> arguments, size_t index) {
    if (index >= arguments.size() || !arguments[index].Is<int>()) return std::nullopt;
    return arguments[index].Get<int>();
}

std::optional<std::string> AsString(std::span<const engine::Value> arguments, size_t index) {
    if (index >= arguments.size() || !arguments[index].Is<std::string>()) return std::nullopt;
    return arguments[index].Get<std::string>();
}

std::optional<engine::Vector3> AsPoint(std::span<const engine::Value> arguments, size_t index) {
    if (index >= arguments.size()) return std::nullopt;
    const engine::Value& value = arguments[index];
    if (value.Is<engine::Vector3>()) return value.Get<engine::Vector3>();
    // A flat point is lifted to depth zero: (3, 5) becomes (3, 5, 0).
    if (value.Is<engine::Vector2>()) {
        engine::Vector2 flat = value.Get<engine::Vector2>();
        return engine::Vector3{flat.x, flat.y, 0.0f};
    }
    return std::nullopt;
}

// Pose parameters travel as an object reference. A null reference or an object that is not a
// PoseParametersHolder gives an empty optional; otherwise the holder keeps its parameters and a
// copy is returned.
std::optional<Avatar::AvatarPoseParameters> AsParameters(const engine::Value& value) {
    if (!value.Is<engine::Ref<engine::Object>>()) return std::nullopt;
    auto* holder = dynamic_cast<Commands::PoseParametersHolder*>(value.Get<engine::Ref<engine::Object>>().Get());
    if (!holder) return std::nullopt;
    return holder->Parameters;
}

} // namespace

void InternalEventHandler::Describe(engine::Type<InternalEventHandler>&) {}

void InternalEventHandler::OnMade() {
    _eventData = engine::GraphEvents::HookAll(
        GetEntity(), this, [this](std::string_view name, std::span<const engine::Value> arguments) {
            if (!Handle(name, arguments))
                GameLogger::LogError(ClassName, "Wrong arguments for " + std::string(name), &GetEntity());
        });
}

void InternalEventHandler::OnDestroy() {
    // Zero stands for no hook, so the reset below keeps a second call from unhooking twice.
    if (_eventData) engine::GraphEvents::Unhook(_eventData);
    _eventData = 0;
}

void InternalEventHandler::SetTarget(Animal* animal) {
    // A null animal yields an empty owner, which makes Target return null; the pointer is
    // dereferenced only after the test.
    SetTarget(animal, animal ? engine::Ref<engine::Object>(*animal) : engine::Ref<engine::Object>());
}

void InternalEventHandler::SetTarget(JX::FromBrel::Utils::ICommandExecutor* target,
                                     engine::Ref<engine::Object> targetOwner) {
    _target = target;
    _targetOwner = std::move(targetOwner);
}

void InternalEventHandler::Execute(JX::FromBrel::Utils::ICommand& command) {
    if (JX::FromBrel::Utils::ICommandExecutor* target = Target()) target->ExecuteCommand(command);
}

// Arguments are checked before Execute, so a false result means no command was sent. Surplus
// arguments are ignored.
bool InternalEventHandler::Handle(std::string_view name, std::span<const engine::Value> arguments) {
    if (name == "AvatarTriggerCustomEvent") {
        auto eventName = AsString(arguments, 0);
        if (!eventName) return false;
        Execute(AvatarTriggerCustomEvent::GetStatic(*eventName));
    } else if (name == "AvatarOpenMouth") {
        auto open = AsBool(arguments, 0);
        if (!open) return false;
        Execute(AvatarOpenMouth::GetStatic(*open));
    } else if (name == "AvatarSetEmojiPoseAction") {
        auto pose = AsString(arguments, 0);
        if (!pose) return false;
        AvatarSetEmojiPoseAction command(*pose);
        Execute(command);
    } else if (name == "AvatarEmojiAttach") {
        auto key = AsString(arguments, 0);
        if (!key) return false;
        Execute(AvatarEmojiAttach::GetStatic(*key));
    } else if (name == "AvatarSetPose") {
        auto pose = AsInt(arguments, 0);
        if (!pose) return false;
        AvatarSetPose& command = AvatarSetPose::GetStatic(static_cast<Avatar::AvatarPose>(*pose));
        // The second argument is optional, but once present it must fit: the pose is not run
        // without its parameters.
        if (arguments.size() > 1) {
            auto parameters = AsParameters(arguments[1]);
            if (!parameters) return false;
            command.SetParameters(std::move(*parameters));
        }
        Execute(command);
    } else if (name == "AvatarPlayFx") {
        auto fx = AsInt(arguments, 0);
        auto mode = AsInt(arguments, 1);
        // Tests whether the values are present, not what they are: 0 is accepted for both.
        if (!fx || !mode) return false;
        auto bodyPart = Avatar::AvatarBodyPart::Base;
        // Two arguments play on Base; a third must be an int naming the part, so (1, 0) keeps Base
        // and (1, 0, 2) uses part 2.
        if (arguments.size() > 2) {
            auto part = AsInt(arguments, 2);
            if (!part) return false;
            bodyPart = static_cast<Avatar::AvatarBodyPart>(*part);
        }
        AvatarPlayFx command(static_cast<AvatarPlayFx::Fx>(*fx), static_cast<AvatarPlayFx::Mode>(*mode), bodyPart);
        Execute(command);
    } else if (name == "AvatarOpenEyes") {
        auto left = AsBool(arguments, 0);
        auto right = AsBool(arguments, 1);
        // Both eyes are needed; a single bool refuses the event instead of leaving one eye
        // undecided.
        if (!left || !right) return false;
        Execute(AvatarOpenEyes::GetStatic(*left, *right));
    } else if (name == "AvatarStopReaching") {
        auto left = AsBool(arguments, 0);
        // The optional is tested, not the bool inside it, so an argument of false still gets
        // through.
        if (!left) return false;
        Execute(AvatarStopReaching::GetStatic(*left));
    } else if (name == "AvatarLookAtDefault") {
        Execute(AvatarLookAtDefault::GetStatic());
    } else if (name == "AvatarLookAt") {
        auto point = AsPoint(arguments, 0);
        if (!point) return false;
        Execute(AvatarLookAt::GetStatic(*point));
    } else if (name == "AvatarReachItem") {
        auto left = AsBool(arguments, 0);
        auto point = AsPoint(arguments, 1);
        if (!left || !point) return false;
        Execute(AvatarReachItem::GetStatic(*left, *point));
    }
    // Also reached by names that match no branch, which therefore cause no error log.
    return true;
}

} // namespace QV::Brel::Core::Animal2

ENGINE_REGISTER(QV::Brel::Core::Animal2::InternalEventHandler)
