#pragma once

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace JX::FromBrel::Utils {

/// Arguments sent to a weak callback did not fit its parameters.
class ReceiverMismatchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
// A text argument travels as std::string, whichever form the sender wrote.
template <class A>
std::any Pack(A&& argument) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*> || std::is_same_v<D, std::string_view>)
        return std::any(std::string(argument));
    else
        return std::any(std::forward<A>(argument));
}

template <class T>
struct RefElement {
    static constexpr bool IsRef = false;
};
template <class T>
struct RefElement<engine::Ref<T>> {
    static constexpr bool IsRef = true;
    using Type = T;
};

// Graph events carry checked values; a receiver takes them as its own parameter types.
template <class D>
D FromGraphValue(const engine::Value& value) {
    if constexpr (std::is_same_v<D, engine::Value>)
        return value;
    else if constexpr (RefElement<D>::IsRef)
        return D(value.Get<typename RefElement<D>::Type*>());
    else if constexpr (std::is_pointer_v<D>)
        return value.Get<D>();
    else if constexpr (std::is_enum_v<D>)
        return static_cast<D>(value.Get<int>());
    else if constexpr (std::is_same_v<D, bool> || std::is_same_v<D, int> || std::is_same_v<D, float> ||
                       std::is_same_v<D, std::string> || std::is_same_v<D, engine::Vector2> ||
                       std::is_same_v<D, engine::Vector3> || std::is_same_v<D, engine::Color>)
        return value.Get<D>();
    else
        throw ReceiverMismatchError(std::string("A graph value cannot be a ") + typeid(D).name());
}

template <class A>
std::decay_t<A> Unpack(const std::any& argument, size_t index) {
    using D = std::decay_t<A>;
    if (const D* value = std::any_cast<D>(&argument)) return *value;
    if constexpr (!std::is_same_v<D, engine::Value>)
        if (const auto* value = std::any_cast<engine::Value>(&argument)) return FromGraphValue<D>(*value);
    throw ReceiverMismatchError("Argument " + std::to_string(index) + " is a " +
                                (argument.has_value() ? argument.type().name() : "nothing") + ", not a " +
                                typeid(D).name());
}

template <class... A, class F, size_t... I>
void CallWith(F&& call, std::span<const std::any> args, std::index_sequence<I...>) {
    if (args.size() != sizeof...(A))
        throw ReceiverMismatchError("The receiver takes " + std::to_string(sizeof...(A)) + " arguments, not " +
                                    std::to_string(args.size()));
    call(Unpack<A>(args[I], I)...);
}
} // namespace detail

/// One weakly held callback: a method and the object it runs on (none for a static function). Once the object is
/// destroyed the entry never runs and never matches again.
class WeakAction {
public:
    using Invoker = std::function<void(std::span<const std::any>)>;

    // `target` may be null for a static function; `invoke` calls the method with the arguments.
    WeakAction(const engine::Object* target, engine::detail::MethodKey method, Invoker invoke)
        : _weakTarget(target ? target->Id() : engine::ObjectId{}), _hasTarget(target != nullptr), _method(method),
          _invoke(std::make_shared<const Invoker>(std::move(invoke))) {}

    template <class T, class C, class... A>
    requires std::is_base_of_v<C, T>
    static WeakAction Create(T* target, void (C::*method)(A...)) {
        // Only engine objects can be held weakly; anything else would be called after its death.
        if (!AsObject(target)) throw std::invalid_argument("A weak callback needs a live engine object as its target");
        return WeakAction(AsObject(target), engine::detail::MethodKey::Of(method),
                          [target, method](std::span<const std::any> args) {
                              detail::CallWith<A...>([&](const auto&... a) { (target->*method)(a...); }, args,
                                                     std::index_sequence_for<A...>());
                          });
    }
    template <class... A>
    static WeakAction Create(void (*function)(A...)) {
        return WeakAction(nullptr, engine::detail::MethodKey::Of(function), [function](std::span<const std::any> args) {
            detail::CallWith<A...>([&](const auto&... a) { function(a...); }, args, std::index_sequence_for<A...>());
        });
    }

    bool Equals(const engine::Object* target, const engine::detail::MethodKey& method) const {
        if (!_method.set) return false;
        if (_hasTarget) {
            if (!target || !engine::FindObject(_weakTarget) || target->Id() != _weakTarget) return false;
        } else if (target) {
            return false;
        }
        return _method == method;
    }
    template <class T, class C, class... A>
    bool Equals(T* target, void (C::*method)(A...)) const {
        return Equals(AsObject(target), engine::detail::MethodKey::Of(method));
    }
    template <class... A>
    bool Equals(void (*function)(A...)) const {
        return Equals(nullptr, engine::detail::MethodKey::Of(function));
    }

    void Clear() {
        _method = {};
        _invoke = nullptr;
    }

    // Whether the method ran; an exception of the callee reaches the caller.
    bool TryInvoke(std::span<const std::any> args) {
        if (!IsLive()) return false;
        // The callee may clear this entry while it runs; keep the callable alive until it returns.
        std::shared_ptr<const Invoker> invoke = _invoke;
        (*invoke)(args);
        return true;
    }

    bool IsLive() const { return _method.set && (!_hasTarget || engine::FindObject(_weakTarget)); }
    // The live object the callback is held for; null for a static function or a dead target.
    const engine::Object* Target() const { return _hasTarget ? engine::FindObject(_weakTarget) : nullptr; }

    template <class T>
    static const engine::Object* AsObject(T* target) {
        if constexpr (std::is_base_of_v<engine::Object, T>)
            return target;
        else
            return dynamic_cast<const engine::Object*>(target);
    }

private:
    engine::ObjectId _weakTarget;
    bool _hasTarget = false;
    engine::detail::MethodKey _method;
    std::shared_ptr<const Invoker> _invoke;
};

} // namespace JX::FromBrel::Utils
