/*
 * Stores elements in a vector sized once, with _tail as the next slot to write and _head as the
 * oldest element. Until the first wrap the count is the distance between them; from then on
 * _movedOver marks the buffer full and both positions move together. The enumerator and the
 * iterator each turn these positions into oldest-first order.
 */
#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace JX::FromBrel::Utils {

/// A fixed-capacity buffer that overwrites its oldest element once full; enumerated oldest first.
template <class T>
class RingBuffer {
public:
    /// Walks the elements present when it was made, oldest first; it does not notice later changes.
    class RingBufferEnumerator {
    public:
        RingBufferEnumerator(const std::vector<T>& elements, int head, int count)
            : _elements(&elements), _head(head), _count(count) {
            Reset();
        }
        bool MoveNext() {
            // Counts what is left instead of comparing positions, since in a full buffer start and
            // end are the same slot.
            if (_curCount == 0) return false;
            _cur = _cur + 1 == static_cast<int>(_elements->size()) ? 0 : _cur + 1;
            --_curCount;
            return true;
        }
        const T& Current() const { return (*_elements)[_cur]; }
        void Reset() {
            // Starts one slot before the oldest, so Current is meaningful only after MoveNext
            // returns true. With capacity 3 and head 0 it starts at 2, and the first step wraps to
            // 0.
            _cur = _head == 0 ? static_cast<int>(_elements->size()) - 1 : _head - 1;
            _curCount = _count;
        }

    private:
        // Points into the buffer's own storage, so the enumerator must not outlive the buffer.
        const std::vector<T>* _elements;
        int _head;
        int _count;
        int _cur = 0;
        int _curCount = 0;
    };

    explicit RingBuffer(int capacity) {
        if (capacity < 2) throw std::invalid_argument("invalid capacity");
        _elements.resize(static_cast<size_t>(capacity));
    }

    int Capacity() const { return static_cast<int>(_elements.size()); }
    int Count() const { return _movedOver ? Capacity() : _tail - _head; }

    void Add(T value) {
        _elements[static_cast<size_t>(_tail)] = std::move(value);
        if (++_tail == Capacity()) {
            _tail = 0;
            _movedOver = true;
        }
        // Once full, the next slot to write holds the oldest element. With capacity 3, a fourth
        // Add fills slot 0 and moves both positions to 1.
        if (_movedOver) _head = _tail;
    }

    const T& Last() const { return _elements[LastIndex()]; }
    void SetLast(T value) { _elements[LastIndex()] = std::move(value); }

    // The storage stays as it is; only the positions start over.
    void Clear() {
        _movedOver = false;
        _head = 0;
        _tail = 0;
    }

    RingBufferEnumerator GetEnumerator() const { return RingBufferEnumerator(_elements, _head, Count()); }

    /// For range-for: the element `index` places after the oldest.
    class Iterator {
    public:
        Iterator(const RingBuffer* buffer, int index) : _buffer(buffer), _index(index) {}
        const T& operator*() const {
            return _buffer->_elements[static_cast<size_t>((_buffer->_head + _index) % _buffer->Capacity())];
        }
        Iterator& operator++() {
            ++_index;
            return *this;
        }
        bool operator==(const Iterator& other) const { return _index == other._index; }

    private:
        const RingBuffer* _buffer;
        int _index;
    };
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, Count()); }

private:
    size_t LastIndex() const {
        if (Count() == 0) throw std::logic_error("empty buffer");
        // A tail of 0 in a non-empty buffer means the last write filled the final slot.
        return static_cast<size_t>(_tail == 0 ? Capacity() - 1 : _tail - 1);
    }

    std::vector<T> _elements;
    int _head = 0;
    int _tail = 0;
    bool _movedOver = false;
};

} // namespace JX::FromBrel::Utils
