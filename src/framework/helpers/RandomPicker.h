#pragma once

#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace CommonUtils::Utils {

/// Picks from a list without giving the same element twice in a row. It reorders the caller's own list.
template <class T>
class RandomPicker {
public:
    explicit RandomPicker(std::vector<T>& list) : _list(list) {}

    // The list must not be empty. The last pick waits in the last slot, out of reach of the next one.
    T& GetNew() {
        int n = static_cast<int>(_list.size());
        if (n != 1) {
            int i = engine::Random::Range(0, n - 1);
            using std::swap;
            swap(_list[static_cast<size_t>(i)], _list.back());
        }
        return _list.back();
    }

private:
    std::vector<T>& _list;
};

} // namespace CommonUtils::Utils
