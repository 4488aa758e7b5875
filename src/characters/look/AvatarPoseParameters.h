#pragma once

#include <map>
#include <optional>

#include "characters/look/AvatarEnums.h"
#include "engine/core/Value.h"

namespace QV::Brel::Core::Avatar {

/// What a pose command carries besides the pose: a value per parameter, of the kind that parameter takes. A parameter
/// that was never set reads as empty.
class AvatarPoseParameters {
public:
    void Set(AvatarPoseParameter key, engine::Value value) { _values[key] = std::move(value); }
    bool Contains(AvatarPoseParameter key) const { return _values.contains(key); }
    // The value, or an empty one when the parameter is not set.
    engine::Value Get(AvatarPoseParameter key) const;
    // The value as T; none when it is not set or holds another kind.
    template <class T>
    std::optional<T> TryGet(AvatarPoseParameter key) const {
        auto found = _values.find(key);
        if (found == _values.end() || found->second.IsNone()) return std::nullopt;
        if constexpr (std::is_same_v<T, float>) {
            if (found->second.Is<int>()) return static_cast<float>(found->second.Get<int>());
        }
        if (!found->second.Is<T>()) return std::nullopt;
        return found->second.Get<T>();
    }
    bool Remove(AvatarPoseParameter key) { return _values.erase(key) > 0; }
    void Clear() { _values.clear(); }
    bool Empty() const { return _values.empty(); }
    size_t Size() const { return _values.size(); }
    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }

private:
    std::map<AvatarPoseParameter, engine::Value> _values;
};

} // namespace QV::Brel::Core::Avatar
