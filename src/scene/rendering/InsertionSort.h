#pragma once

#include <span>
#include <utility>

namespace QV::Brel::Core {

// Sorts by a three-way comparer (negative: a first) that need not be a consistent ordering: each element moves
// back only past neighbours that compare after it, so an inconsistent answer misplaces items but never breaks the
// sort. Equal elements keep their order.
template <class T, class Compare>
void InsertionSort(std::span<T> items, Compare&& compare) {
    for (size_t i = 1; i < items.size(); ++i) {
        for (size_t j = i; j > 0 && compare(items[j - 1], items[j]) > 0; --j)
            std::swap(items[j - 1], items[j]);
    }
}

} // namespace QV::Brel::Core
