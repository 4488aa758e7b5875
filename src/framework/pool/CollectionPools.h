#pragma once

#include <unordered_set>
#include <utility>
#include <vector>

namespace JX::FromBrel::Utils {

/// Lists shared by the whole game: a borrowed list comes empty with the capacity it grew to before, and goes back
/// emptied. Main thread only.
template <class T>
class ListPool {
public:
    static std::vector<T> Get() {
        std::vector<std::vector<T>>& free = Free();
        if (free.empty()) return {};
        std::vector<T> list = std::move(free.back());
        free.pop_back();
        return list;
    }
    // Takes the list's storage; the caller's list is left empty.
    static void Release(std::vector<T>& list) {
        list.clear();
        Free().push_back(std::move(list));
        list = {};
    }
    static int CountInactive() { return static_cast<int>(Free().size()); }

private:
    static std::vector<std::vector<T>>& Free() {
        static std::vector<std::vector<T>> free;
        return free;
    }
};

/// Hash sets shared the same way.
template <class T>
class HashSetPool {
public:
    static std::unordered_set<T> Get() {
        std::vector<std::unordered_set<T>>& free = Free();
        if (free.empty()) return {};
        std::unordered_set<T> set = std::move(free.back());
        free.pop_back();
        return set;
    }
    static void Release(std::unordered_set<T>& set) {
        set.clear();
        Free().push_back(std::move(set));
        set = {};
    }
    static int CountInactive() { return static_cast<int>(Free().size()); }

private:
    static std::vector<std::unordered_set<T>>& Free() {
        static std::vector<std::unordered_set<T>> free;
        return free;
    }
};

} // namespace JX::FromBrel::Utils
