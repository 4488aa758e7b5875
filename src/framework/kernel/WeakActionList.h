#pragma once

#include <any>
#include <array>
#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "framework/kernel/WeakAction.h"

namespace JX::FromBrel::Utils {

/// An ordered list of weak callbacks invoked together. An entry added during an invocation waits for the next one;
/// one removed is cleared in place and skipped. Invocations may nest, also on the same list: each walks the entries
/// that were active when it began, and none is lost.
class WeakActionList {
public:
    static constexpr const char* ClassName = "WeakActionList";

    template <class T, class C, class... A>
    requires(sizeof...(A) <= 4) void Add(T* target, void (C::*method)(A...)) {
        Add(WeakAction::Create(target, method));
    }
    template <class... A>
    requires(sizeof...(A) <= 4) void Add(void (*function)(A...)) { Add(WeakAction::Create(function)); }
    void Add(WeakAction action);

    template <class T, class C, class... A>
    void Remove(T* target, void (C::*method)(A...), bool reportError = true) {
        Remove(WeakAction::AsObject(target), engine::detail::MethodKey::Of(method), reportError);
    }
    template <class... A>
    void Remove(void (*function)(A...), bool reportError = true) {
        Remove(nullptr, engine::detail::MethodKey::Of(function), reportError);
    }
    void Remove(const engine::Object* receiver, const engine::detail::MethodKey& method, bool reportError);

    // The first failure reaches the caller; the entries after it do not run.
    template <class... Args>
    void Invoke(Args&&... args) {
        std::array<std::any, sizeof...(Args)> packed{detail::Pack(std::forward<Args>(args))...};
        InvokeInternal(false, packed);
    }
    // A failing entry is logged and dropped; the others still run.
    template <class... Args>
    void InvokeNoThrow(Args&&... args) {
        std::array<std::any, sizeof...(Args)> packed{detail::Pack(std::forward<Args>(args))...};
        InvokeInternal(true, packed);
    }
    void InvokeInternal(bool noThrow, std::span<const std::any> args);

    // Entries that may still run: pending ones and live active ones.
    int Count() const;

private:
    using Entry = std::shared_ptr<WeakAction>;
    void DropFinished();

    std::vector<Entry> _actions;
    std::vector<Entry> _actionsToAdd;
    // One walk buffer per nesting depth, kept so that invocations reuse their storage; a deque, so a nested
    // invocation that adds a depth leaves the outer buffers where they are.
    std::deque<std::vector<Entry>> _walks;
    int _depth = 0;
};

} // namespace JX::FromBrel::Utils
