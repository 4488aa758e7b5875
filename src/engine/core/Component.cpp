/*
 * Lets a component be switched on and off, with Runtime carrying out the change once the component
 * is made.
 */
#include "engine/core/Component.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

void Component::Describe(Type<Component>&) {}

const std::string& Component::Name() const {
    return _entity->Name();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Until then only the flag is kept; Entity::Propagate reads it when the entity becomes active.
    if (!_made || IsDoomed()) return;
    if (enabled && _entity->ActiveInHierarchy())
        Runtime::Enable(*this);
    else if (!enabled)
        Runtime::Disable(*this);
}

bool Component::IsActiveAndEnabled() const {
    // _enableCalled keeps this false until Runtime has really enabled the component.
    return _enabled && _enableCalled && _entity->ActiveInHierarchy();
}

std::string Component::DebugName() const {
    std::string type = Object::DebugName();
    return _entity ? fmt::format("{} on {}", type, _entity->Path()) : type;
}

} // namespace engine

ENGINE_REGISTER(engine::Component)
