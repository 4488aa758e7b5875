#pragma once

#include <ranges>
#include <unordered_set>
#include <vector>

#include "framework/pool/CollectionPools.h"

namespace JX::FromBrel::Utils {

/// Lists and hash sets borrowed from the shared pools, filled from a sequence. Each borrowed collection goes back
/// once, on the path that took it.
struct PoolExtensions {
    template <std::ranges::input_range R>
    static auto AllocList(R&& sequence) {
        using T = std::ranges::range_value_t<R>;
        std::vector<T> list = ListPool<T>::Get();
        for (auto&& element : sequence)
            list.push_back(element);
        return list;
    }
    template <std::ranges::input_range R>
    static auto AllocHashSet(R&& sequence) {
        using T = std::ranges::range_value_t<R>;
        std::unordered_set<T> set = HashSetPool<T>::Get();
        for (auto&& element : sequence)
            set.insert(element);
        return set;
    }
    template <class T>
    static void Release(std::vector<T>& list) {
        ListPool<T>::Release(list);
    }
    template <class T>
    static void Release(std::unordered_set<T>& set) {
        HashSetPool<T>::Release(set);
    }
};

} // namespace JX::FromBrel::Utils
