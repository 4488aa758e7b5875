#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Value.h"
#include "engine/math/Vector.h"

namespace QV::Brel::Core::VisualScripting {

/// Sends a named graph event with the arguments [argument, this sender] to a target entity, or to every entity
/// whose collider overlaps an upright capsule around the sender. A graph's failure is logged and goes no further.
class GraphCustomEventSender : public engine::Component {
public:
    static void Describe(engine::Type<GraphCustomEventSender>& type);
    static constexpr std::string_view ClassName = "GraphCustomEventSender";

    // The target set in content or code while it lives; else this entity.
    engine::Ref<engine::Entity> Target() const;
    void SetTarget(engine::Ref<engine::Entity> target) { _target = std::move(target); }

    void Send();
    void Send(std::string_view eventName, engine::Value argument);
    void SendWithName(std::string eventName);
    void SendWithParameter(engine::Ref<engine::Object> obj);
    void SendWithNameAndParameter(std::string_view eventName, engine::Value obj);
    // `target` is not used: the sender's own target or capsule decides who hears the event.
    void Trigger(const engine::Ref<engine::Entity>& target, std::string_view eventName, engine::Value argument);

    void SetUseCollider(bool useCollider) { _useCollider = useCollider; }
    void SetEventName(std::string name) { _eventName = std::move(name); }
    void SetArgument(engine::Ref<engine::Object> argument) { _argument = argument; }
    engine::Vector2 CapsuleSize() const { return _capsuleSize; }
    void SetCapsuleSize(engine::Vector2 size) { _capsuleSize = size; }
    // What an editor checks: a capsule is never wider than tall.
    void Validate();

private:
    void OnMade() override;
    void TriggerInternal(const engine::Ref<engine::Entity>& target, std::string_view eventName,
                         const engine::Value& argument);
    engine::Value StoredArgument() const;

    bool _useCollider = false;
    engine::Ref<engine::Entity> _target;
    std::string _eventName;
    engine::Ref<engine::Object> _argument;
    // Width, height.
    engine::Vector2 _capsuleSize{0.5f, 1.0f};
};

} // namespace QV::Brel::Core::VisualScripting
