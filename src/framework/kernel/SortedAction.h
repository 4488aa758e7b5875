#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/kernel/WeakAction.h"

namespace JX::FromBrel::Utils {

/// The place a callback of a SortedAction asks for: a group, and a position inside it.
class SortedActionAttribute {
public:
    // The groups are themselves orders, each a band of 100000 positions.
    enum class Group { First = 0, Default = 100000, Last = 200000 };

    explicit SortedActionAttribute(Group groupGroup) : _groupGroup(groupGroup) {}
    SortedActionAttribute(Group groupGroup, int orderInGroup) : _groupGroup(groupGroup), _orderInGroup(orderInGroup) {}

    int GetOrder() const { return static_cast<int>(_groupGroup) + _orderInGroup; }
    // The order of a callback added without a mark.
    static int GetDefaultOrder() { return static_cast<int>(Group::Default); }

private:
    Group _groupGroup;
    int _orderInGroup = 0;
};

/// Callbacks without arguments that run in the order each declared when it was added; equal orders run in the order
/// they were added. Each call is guarded: a failure is logged and the next callback runs.
class SortedAction {
public:
    struct SortInvokeAction {
        std::shared_ptr<WeakAction> Delegate;
        int Order = 0;
    };

    template <class T, class C>
    void Add(T* target, void (C::*method)(), std::optional<SortedActionAttribute> mark = std::nullopt) {
        Add(WeakAction::Create(target, method), mark);
    }
    void Add(void (*function)(), std::optional<SortedActionAttribute> mark = std::nullopt) {
        Add(WeakAction::Create(function), mark);
    }
    void Add(WeakAction callback, std::optional<SortedActionAttribute> mark);

    // Removes the first registration of the callback; nothing happens when there is none.
    template <class T, class C>
    void Remove(T* target, void (C::*method)()) {
        Remove(WeakAction::AsObject(target), engine::detail::MethodKey::Of(method));
    }
    void Remove(void (*function)()) { Remove(nullptr, engine::detail::MethodKey::Of(function)); }
    void Remove(const engine::Object* target, const engine::detail::MethodKey& method);
    // Removes every callback whose live target satisfies the predicate, as when a whole object goes away at once.
    void RemoveTargets(const std::function<bool(const engine::Object& target)>& predicate);

    // Runs over a copy taken first: changes made meanwhile count from the next Invoke. A callback whose object was
    // destroyed is skipped.
    void Invoke();

    int Count() const { return static_cast<int>(_sortedActionList.size()); }

private:
    std::vector<SortInvokeAction> _sortedActionList;
};

} // namespace JX::FromBrel::Utils
