/*
 * Keeps weak callbacks in the order they were added, each with a number worked out from its mark.
 * Sorting happens at each Invoke on a copy, so the stored list keeps its registration order, which
 * settles ties.
 */
#include "framework/kernel/SortedAction.h"

#include <algorithm>

#include "framework/kernel/Lg.h"

namespace JX::FromBrel::Utils {

void SortedAction::Add(WeakAction callback, std::optional<SortedActionAttribute> mark) {
    // A mark of Group::Last with position -5 gives 199995, so it runs just before the plain Last
    // callbacks.
    int order = mark ? mark->GetOrder() : SortedActionAttribute::GetDefaultOrder();
    _sortedActionList.push_back({std::make_shared<WeakAction>(std::move(callback)), order});
}

void SortedAction::Remove(const engine::Object* target, const engine::detail::MethodKey& method) {
    auto found = std::find_if(_sortedActionList.begin(), _sortedActionList.end(),
                              [&](const SortInvokeAction& entry) { return entry.Delegate->Equals(target, method); });
    if (found != _sortedActionList.end()) _sortedActionList.erase(found);
}

void SortedAction::RemoveTargets(const std::function<bool(const engine::Object& target)>& predicate) {
    std::erase_if(_sortedActionList, [&](const SortInvokeAction& entry) {
        const engine::Object* target = entry.Delegate->Target();
        // Static functions and dead targets yield null and stay in the list.
        return target && predicate(*target);
    });
}

void SortedAction::Invoke() {
    // The copy shares ownership of the callbacks, so one removed during the run stays valid and
    // still gets its turn in this run.
    std::vector<SortInvokeAction> copy = _sortedActionList;
    // Stable, and by comparison rather than by difference, which could overflow for far-apart orders.
    std::stable_sort(copy.begin(), copy.end(),
                     [](const SortInvokeAction& a, const SortInvokeAction& b) { return a.Order < b.Order; });
    for (const SortInvokeAction& entry : copy) {
        try {
            entry.Delegate->TryInvoke({});
        } catch (const std::exception& error) {
            Lg::LogException(error);
        }
    }
}

} // namespace JX::FromBrel::Utils
