#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/time/DateTime.h"

namespace JX::FromBrel::Utils {

/// Small array and date helpers.
class Utils {
public:
    // Throws std::out_of_range when the range leaves `data`.
    template <class T>
    static std::vector<T> SubArray(std::span<const T> data, int index, int length) {
        if (index < 0 || length < 0 || static_cast<size_t>(index) + static_cast<size_t>(length) > data.size())
            throw std::out_of_range("SubArray: the range leaves the array");
        return std::vector<T>(data.begin() + index, data.begin() + index + length);
    }

    // Shuffles in place and returns the same sequence.
    template <class T>
    static std::span<T> RandomArray(std::span<T> ar) {
        Shuffle(ar);
        return ar;
    }
    template <class List>
    static List& RandomArray(List& ar) {
        Shuffle(ar);
        return ar;
    }

    // (smallest, largest) under `comp`; the running smallest starts at `max` and the largest at `min`, ties keep the
    // earlier element, and an empty sequence gives (max, min).
    template <class T, class Sequence>
    static std::pair<T, T> MinMax(const Sequence& objects, T min, T max,
                                  const std::function<int(const T&, const T&)>& comp) {
        T smallest = max;
        T largest = min;
        for (const T& a : objects) {
            if (comp(a, smallest) < 0) smallest = a;
            if (comp(a, largest) > 0) largest = a;
        }
        return {smallest, largest};
    }
    template <class T, class Sequence>
    static std::pair<T, T> MinMax(const Sequence& objects, T min, T max) {
        return MinMax<T>(objects, min, max, [](const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); });
    }

    // Two-digit year, quarter, day of the quarter with two digits, hours and minutes: 242441345 for
    // 15 May 2024 13:45.
    static int GetVersionNumberFromDateTime(engine::DateTime curTime);
    static int GetVersionNumberFromDateTimeNow();

private:
    template <class List>
    static void Shuffle(List& ar) {
        int n = static_cast<int>(std::size(ar));
        for (int i = 0; i < n; ++i) {
            int j = engine::Random::Range(i, n);
            using std::swap;
            swap(ar[static_cast<size_t>(i)], ar[static_cast<size_t>(j)]);
        }
    }
};

} // namespace JX::FromBrel::Utils
