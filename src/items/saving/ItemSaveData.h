#pragma once

#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "scene/saveable/SaveData.h"

namespace engine {
class Transform;
}

namespace QV::Brel::Core {

/// An object's world pose when it was saved.
struct PositionData {
    static void Describe(engine::Type<PositionData>& type);

    PositionData() = default;
    PositionData(const engine::Transform& transform, bool hasFlipped);

    engine::Vector3 Position;
    engine::Quaternion Rotation = engine::Quaternion::Identity();
    // Mirrored by its flip controller.
    bool HasFlipped = false;
};

/// An object's pose relative to the object whose area held it.
struct LocalPositionData {
    static void Describe(engine::Type<LocalPositionData>& type);

    LocalPositionData() = default;
    // The world position in the parent's space, scale included; the rotation relative to the parent's.
    LocalPositionData(const engine::Transform& transform, const engine::Transform& parentTransform);

    engine::Vector3 LocalPosition;
    engine::Quaternion LocalRotation = engine::Quaternion::Identity();
};

/// Cooking progress of an item.
struct EffectSaveData {
    static void Describe(engine::Type<EffectSaveData>& type);

    // Seconds of cooking already done.
    float AlreadyCookedTime = 0.0f;
};

/// The saved record of every draggable item.
class ItemSaveData : public SaveData {
public:
    static void Describe(engine::Type<ItemSaveData>& type);

    ItemSaveData() = default;
    // On a base record: its extension cloned, the rest at defaults.
    explicit ItemSaveData(const SaveData& baseData) : SaveData(baseData) {}
    ItemSaveData(const ItemSaveData& other);
    ItemSaveData& operator=(const ItemSaveData& other);

    void CopyPosition(const ItemSaveData& other);

    PositionData Position;
    // Absent when the item lay in no area or in an area without an owner.
    std::optional<LocalPositionData> LocalPosition;
    Core::EffectSaveData EffectSaveData;
};

/// The saved record of a static object the player placed, such as furniture.
class UserSpawnedStaticObjectSaveData : public SaveData {
public:
    static void Describe(engine::Type<UserSpawnedStaticObjectSaveData>& type);

    UserSpawnedStaticObjectSaveData() = default;
    explicit UserSpawnedStaticObjectSaveData(const SaveData& baseData) : SaveData(baseData) {}

    PositionData Position;
    std::optional<LocalPositionData> LocalPosition;
};

} // namespace QV::Brel::Core
