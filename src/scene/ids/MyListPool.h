#pragma once

#include <ranges>
#include <vector>

#include "framework/pool/CollectionPools.h"
#include "framework/pool/PoolExtensions.h"

namespace QV::Brel::Core::Utility {

/// The scene layer's temporary lists, borrowed from the shared pool; each goes back on the path that took it.
struct MyListPool {
    template <class T>
    static std::vector<T> Alloc() {
        return JX::FromBrel::Utils::ListPool<T>::Get();
    }
    // The list's storage goes back; the caller's list is left empty.
    template <class T>
    static void Release(std::vector<T>& list) {
        JX::FromBrel::Utils::ListPool<T>::Release(list);
    }
    template <std::ranges::input_range R>
    static auto AllocList(R&& other) {
        return JX::FromBrel::Utils::PoolExtensions::AllocList(std::forward<R>(other));
    }
};

} // namespace QV::Brel::Core::Utility
