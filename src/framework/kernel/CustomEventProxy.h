#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/graph/GraphEvents.h"
#include "framework/kernel/Lg.h"

namespace JX::FromBrel::VisualScripting {

/// Base of components that pass the events of a source component on, as custom events, to a target entity.
template <class T>
class CustomEventProxy : public engine::Component {
public:
    // The source set in content, or else the T on this entity as it was at the first read.
    engine::Ref<T> From() {
        if (_from) return _from;
        if (!_cached) {
            _cachedObject = GetComponent<T>();
            _cached = true;
        }
        return _cachedObject;
    }
    // The target set in content or in code, or else this entity.
    engine::Ref<engine::Entity> To() const { return _to ? _to : engine::Ref<engine::Entity>(GetEntity()); }
    void SetTo(engine::Entity* to) { _to = engine::Ref<engine::Entity>(to); }

    // Never lets a failure escape: it is logged with the event's name.
    static void Trigger(const engine::Ref<engine::Entity>& target, std::string_view eventName,
                        std::span<const engine::Value> args) {
        try {
            engine::GraphEvents::RaiseWith(target, eventName, args);
        } catch (const std::exception& error) {
            Utils::Lg::LogError(std::string(eventName) + " cannot be triggered", target.Get());
            Utils::Lg::LogException(error);
        }
    }

protected:
    // For a derived type's Describe: the fields content sets.
    template <class Derived>
    static void DescribeProxy(engine::Type<Derived>& type) {
        type.Field("_from", &CustomEventProxy::_from).Field("_to", &CustomEventProxy::_to);
    }

private:
    engine::Ref<T> _from;
    bool _cached = false;
    engine::Ref<T> _cachedObject;
    engine::Ref<engine::Entity> _to;
};

} // namespace JX::FromBrel::VisualScripting
