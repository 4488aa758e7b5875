#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace JX::FromBrel::Utils {

/// A component base that keeps every live component of type T, in the order they were made. T derives from
/// InPlaceList<T>.
template <class T>
class InPlaceList : public engine::Component {
public:
    static inline std::vector<T*> List;
    static inline engine::Event<T&> OnElementAdded;
    static inline engine::Event<T&> OnElementWillRemove;

    static std::span<T* const> All() { return List; }

protected:
    void OnMade() override {
        T& self = static_cast<T&>(*this);
        List.push_back(&self);
        if (!OnElementAdded.Empty()) OnElementAdded.Raise(self);
    }
    void OnDestroy() override {
        T& self = static_cast<T&>(*this);
        // Out of the list even when a handler throws.
        struct Remove {
            T* self;
            ~Remove() { std::erase(List, self); }
        } remove{&self};
        if (!OnElementWillRemove.Empty()) OnElementWillRemove.Raise(self);
    }
};

} // namespace JX::FromBrel::Utils
