#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace JX::FromBrel::Utils {

/// Keeps released elements for reuse: create makes a new one when none is free, get and release run as elements go
/// out and come back, and an element released while `maxSize` are already free is handed to destroy (when given)
/// instead of being kept.
template <class T>
class ObjectPool {
public:
    using Create = std::function<T()>;
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Create create, Action onGet = {}, Action onRelease = {}, Action onDestroy = {},
                        bool collectionCheck = true, int defaultCapacity = 10, int maxSize = 10000)
        : _create(std::move(create)), _onGet(std::move(onGet)), _onRelease(std::move(onRelease)),
          _onDestroy(std::move(onDestroy)), _collectionCheck(collectionCheck), _maxSize(maxSize) {
        if (maxSize <= 0) throw std::invalid_argument("Max Size must be greater than 0");
        _free.reserve(static_cast<size_t>(std::max(defaultCapacity, 0)));
    }

    T Get() {
        T element;
        if (_free.empty()) {
            element = _create();
            ++_countAll;
        } else {
            element = std::move(_free.back());
            _free.pop_back();
        }
        if (_onGet) _onGet(element);
        return element;
    }

    void Release(T element) {
        if (_collectionCheck && IsFree(element))
            throw std::logic_error("Trying to release an object that has already been released to the pool.");
        if (_onRelease) _onRelease(element);
        if (CountInactive() < _maxSize) {
            _free.push_back(std::move(element));
            return;
        }
        --_countAll;
        if (_onDestroy) _onDestroy(element);
    }

    bool IsFree(const T& element) const { return std::find(_free.begin(), _free.end(), element) != _free.end(); }
    int CountInactive() const { return static_cast<int>(_free.size()); }
    int CountAll() const { return _countAll; }
    int CountActive() const { return _countAll - CountInactive(); }
    int MaxSize() const { return _maxSize; }

    void Clear() {
        if (_onDestroy)
            for (T& element : _free)
                _onDestroy(element);
        _free.clear();
        _countAll = 0;
    }

private:
    Create _create;
    Action _onGet;
    Action _onRelease;
    Action _onDestroy;
    bool _collectionCheck;
    int _maxSize;
    int _countAll = 0;
    std::vector<T> _free;
};

} // namespace JX::FromBrel::Utils
