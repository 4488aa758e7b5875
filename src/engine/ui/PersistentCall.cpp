/*
 * Resolves a call described by plain fields into a reflected method call and runs it. Invoke turns
 * the target into a receiver object plus a method looked up by name, then passes what Argument
 * picks from the typed argument fields. Nothing is cached, so each Invoke searches again and sees
 * the components the entity has at that moment. The list runs its calls in order, each inside its
 * own guard.
 */
#include "engine/ui/PersistentCall.h"

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace engine {

void PersistentCall::Describe(Type<PersistentCall>& type) {
    type.Field("target", &PersistentCall::target)
        .Field("component", &PersistentCall::component)
        .Field("method", &PersistentCall::method)
        .Field("argument", &PersistentCall::argument)
        .Field("bool", &PersistentCall::boolArgument)
        .Field("int", &PersistentCall::intArgument)
        .Field("float", &PersistentCall::floatArgument)
        .Field("string", &PersistentCall::stringArgument)
        .Field("object", &PersistentCall::objectArgument);
}

Value PersistentCall::Argument() const {
    // The selector alone decides which field is read; values left in the other argument fields are
    // ignored.
    switch (argument) {
    case CallArgument::None: return {};
    case CallArgument::Bool: return boolArgument;
    case CallArgument::Int: return intArgument;
    case CallArgument::Float: return floatArgument;
    case CallArgument::String: return stringArgument;
    case CallArgument::Object: return objectArgument;
    }
    return {};
}

void PersistentCall::Invoke() const {
    Object* object = target.Get();
    if (!object) throw NullReferenceError(fmt::format("The target of the call to {} is gone", method));
    auto* entity = dynamic_cast<Entity*>(object);
    // With a type name set, a component target only leads to its entity, and the search starts
    // there. With an empty name, entity stays null for a component target, and the method is
    // looked up on that component itself.
    if (auto* owner = dynamic_cast<Component*>(object); owner && !component.empty()) entity = &owner->GetEntity();

    Object* receiver = nullptr;
    const MethodInfo* found = nullptr;
    if (entity && !component.empty()) {
        const TypeInfo* wanted = Registry::Find(component);
        if (!wanted) throw InvalidCastError(fmt::format("{} names no known component type", component));
        // IsA also accepts derived types. The first match is final: if it lacks the method, the
        // call fails even when a later component of that type has it.
        for (Component* candidate : entity->AllComponents())
            if (candidate->GetType().IsA(*wanted)) {
                receiver = candidate;
                break;
            }
        if (!receiver) throw InvalidCastError(fmt::format("{} has no {}", entity->Path(), component));
        found = receiver->GetType().FindMethod(method);
    } else if (entity) {
        for (Component* candidate : entity->AllComponents())
            if ((found = candidate->GetType().FindMethod(method))) {
                receiver = candidate;
                break;
            }
    } else {
        receiver = object;
        found = object->GetType().FindMethod(method);
    }
    if (!found || !receiver) throw InvalidCastError(fmt::format("{} has no method {}", object->DebugName(), method));
    Value value = Argument();
    if (value.IsNone())
        found->Invoke(*receiver, {});
    else
        found->Invoke(*receiver, std::span<const Value>(&value, 1));
}

void PersistentCallList::Describe(Type<PersistentCallList>& type) {
    type.Field("calls", &PersistentCallList::calls);
}

void PersistentCallList::Invoke() const {
    // A copy: a call may change the list it came from.
    std::vector<PersistentCall> snapshot = calls;
    // Calls added during the loop wait for the next Invoke, and removed ones still run this time.
    for (const PersistentCall& call : snapshot)
        Runtime::Guard("a content-wired call", [&] { call.Invoke(); });
}

} // namespace engine

ENGINE_REGISTER(engine::PersistentCall)
ENGINE_REGISTER(engine::PersistentCallList)
