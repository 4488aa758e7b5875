#pragma once

#include <exception>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Value.h"
#include "engine/graph/GraphEvents.h"
#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core::VisualScripting {

/// Base of the components that pass a source component's own events on to the graphs, as named events raised on a
/// receiver entity. Each subclass subscribes to its source while it is enabled.
template <class T>
class GraphCustomEventProxy : public engine::Component {
public:
    static constexpr std::string_view ClassName = "GraphCustomEventProxy";

    // The source set in content; else the T on this entity as it was at the first read, even if that was none.
    engine::Ref<T> From() {
        if (_from) return _from;
        if (!_cached) {
            _cached = true;
            _cachedObject = GetComponent<T>();
        }
        return _cachedObject;
    }
    const engine::Ref<engine::Entity>& AssignedReceiver() const { return _to; }
    // The receiver set in content or code while it lives; else this entity.
    engine::Ref<engine::Entity> To() const { return _to ? _to : engine::Ref<engine::Entity>(GetEntity()); }
    void SetTo(engine::Ref<engine::Entity> to) { _to = std::move(to); }

    // A graph's failure is logged with the event's name and goes no further.
    static void Trigger(const engine::Ref<engine::Entity>& target, std::string_view eventName,
                        std::span<const engine::Value> args) {
        try {
            engine::GraphEvents::RaiseWith(target, eventName, args);
        } catch (const std::exception& error) {
            GameLogger::LogError(ClassName, std::string(eventName) + " cannot be triggered", target.Get());
            GameLogger::LogException(error);
        }
    }

protected:
    // For a subclass's Describe: the fields content sets.
    template <class Derived>
    static void DescribeProxy(engine::Type<Derived>& type) {
        type.Field("_from", &GraphCustomEventProxy::_from).Field("_to", &GraphCustomEventProxy::_to);
    }

private:
    engine::Ref<T> _from;
    bool _cached = false;
    engine::Ref<T> _cachedObject;
    engine::Ref<engine::Entity> _to;
};

} // namespace QV::Brel::Core::VisualScripting
