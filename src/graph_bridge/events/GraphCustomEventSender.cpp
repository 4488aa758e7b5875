/*
 * Builds a two-value argument list and raises a named event with it, on one entity or on the
 * entities found under a capsule. The Send variants differ only in which of name and argument come
 * from the caller and which from the fields. They all end in Trigger, which picks the receivers,
 * and TriggerInternal, which raises the event on one receiver and keeps its failure from stopping
 * the rest.
 */
#include "graph_bridge/events/GraphCustomEventSender.h"

#include <array>
#include <climits>
#include <exception>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/graph/GraphEvents.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "framework/kernel/Lg.h"
#include "scene/kernel/GameLogger.h"
#include "scene/rendering/Physics2DContext.h"

namespace QV::Brel::Core::VisualScripting {

void GraphCustomEventSender::Describe(engine::Type<GraphCustomEventSender>& type) {
    type.Field("_useCollider", &GraphCustomEventSender::_useCollider)
        .Field("_target", &GraphCustomEventSender::_target)
        .Field("_eventName", &GraphCustomEventSender::_eventName)
        .Field("_argument", &GraphCustomEventSender::_argument)
        .Field("_capsuleSize", &GraphCustomEventSender::_capsuleSize)
        .Method("Send", static_cast<void (GraphCustomEventSender::*)()>(&GraphCustomEventSender::Send))
        .Method("SendWithName", &GraphCustomEventSender::SendWithName)
        .Method("SendWithParameter", &GraphCustomEventSender::SendWithParameter)
        .Method("SendWithNameAndParameter", &GraphCustomEventSender::SendWithNameAndParameter);
}

void GraphCustomEventSender::OnMade() {
    if (engine::Application::IsEditor()) Validate();
}

engine::Ref<engine::Entity> GraphCustomEventSender::Target() const {
    return _target ? _target : engine::Ref<engine::Entity>(GetEntity());
}

engine::Value GraphCustomEventSender::StoredArgument() const {
    // An unset argument becomes a default Value instead of a Value that wraps a null reference;
    // SendWithParameter does the same for a null object.
    return _argument ? engine::Value(_argument) : engine::Value();
}

void GraphCustomEventSender::Send() {
    Trigger(Target(), _eventName, StoredArgument());
}

void GraphCustomEventSender::Send(std::string_view eventName, engine::Value argument) {
    Trigger(Target(), eventName, std::move(argument));
}

void GraphCustomEventSender::SendWithName(std::string eventName) {
    Trigger(Target(), eventName, StoredArgument());
}

void GraphCustomEventSender::SendWithParameter(engine::Ref<engine::Object> obj) {
    engine::Value argument;
    if (obj) argument = engine::Value(obj);
    Trigger(Target(), _eventName, std::move(argument));
}

void GraphCustomEventSender::SendWithNameAndParameter(std::string_view eventName, engine::Value obj) {
    Trigger(Target(), eventName, std::move(obj));
}

void GraphCustomEventSender::Trigger(const engine::Ref<engine::Entity>&, std::string_view eventName,
                                     engine::Value argument) {
    if (!_useCollider) {
        TriggerInternal(Target(), eventName, argument);
        return;
    }
    // Read anew at each call, so the capsule follows the sender's place and its turn about z. The
    // z of the position is dropped for the 2D query.
    engine::Vector3 position = GetTransform().Position();
    float angle = GetTransform().EulerAngles().z;
    std::vector<engine::Ref<engine::Collider2D>> hits = engine::Physics2D::OverlapCapsuleAll(
        {position.x, position.y}, _capsuleSize, engine::CapsuleDirection2D::Vertical, angle,
        Physics2DContext::EventFilter());
    auto& shared = Physics2DContext::Collider2DArray();
    // Hits beyond the size of the shared array are dropped: with room for 32, 40 hits would
    // deliver to the first 32.
    size_t count = std::min(hits.size(), shared.size());
    std::copy_n(hits.begin(), count, shared.begin());
    // Graphs that hear the event may query again and overwrite or clear the shared array: deliver to a copy.
    std::vector<engine::Ref<engine::Entity>> receivers;
    receivers.reserve(count);
    // Empty slots are skipped. An entity with two colliders among the hits is listed twice and
    // hears the event twice.
    for (size_t i = 0; i < count; ++i)
        if (shared[i]) receivers.emplace_back(shared[i]->GetEntity());
    for (const engine::Ref<engine::Entity>& receiver : receivers)
        TriggerInternal(receiver, eventName, argument);
    // Reached even after a graph throws a std::exception, because TriggerInternal catches it for
    // each receiver.
    Physics2DContext::ResetCollider2DArray(INT_MAX);
}

void GraphCustomEventSender::TriggerInternal(const engine::Ref<engine::Entity>& target, std::string_view eventName,
                                             const engine::Value& argument) {
    std::array<engine::Value, 2> args{argument, engine::Value(this)};
    try {
        engine::GraphEvents::RaiseWith(target, eventName, args);
    } catch (const std::exception& error) {
        GameLogger::LogError(ClassName, "Exception caught!");
        JX::FromBrel::Utils::Lg::LogException(error);
    }
}

void GraphCustomEventSender::Validate() {
    // Raises the height to the width and leaves the width alone: 2 by 1 becomes 2 by 2, while the
    // default 0.5 by 1 stays. Without the collider mode the size is left unchecked.
    if (_useCollider && _capsuleSize.x > _capsuleSize.y) _capsuleSize.y = _capsuleSize.x;
}

} // namespace QV::Brel::Core::VisualScripting

ENGINE_REGISTER(QV::Brel::Core::VisualScripting::GraphCustomEventSender)
