/*
 * Registers the fields of the saved records and builds their pose parts from live transforms. An
 * item record holds a world pose and, optionally, a pose relative to a parent; its copy
 * constructor and assignment both copy the two through CopyPosition.
 */
#include "items/saving/ItemSaveData.h"

#include "engine/core/Transform.h"

namespace QV::Brel::Core {

void PositionData::Describe(engine::Type<PositionData>& type) {
    type.Field("Position", &PositionData::Position)
        .Field("Rotation", &PositionData::Rotation)
        .Field("HasFlipped", &PositionData::HasFlipped);
}

PositionData::PositionData(const engine::Transform& transform, bool hasFlipped)
    : Position(transform.Position()), Rotation(transform.Rotation()), HasFlipped(hasFlipped) {}

void LocalPositionData::Describe(engine::Type<LocalPositionData>& type) {
    type.Field("LocalPosition", &LocalPositionData::LocalPosition)
        .Field("LocalRotation", &LocalPositionData::LocalRotation);
}

// With an unrotated parent at x = 10 and scale 2, an object at x = 14 gets a local x of 2. The
// parent's inverse rotation must stand on the left, as quaternion products depend on order: a
// parent turned 90 degrees and an object turned 120 about the same axis give 30.
LocalPositionData::LocalPositionData(const engine::Transform& transform, const engine::Transform& parentTransform)
    : LocalPosition(parentTransform.InverseTransformPoint(transform.Position())),
      LocalRotation(engine::Quaternion::Inverse(parentTransform.Rotation()) * transform.Rotation()) {}

void EffectSaveData::Describe(engine::Type<EffectSaveData>& type) {
    type.Field("AlreadyCookedTime", &EffectSaveData::AlreadyCookedTime);
}

void ItemSaveData::Describe(engine::Type<ItemSaveData>& type) {
    type.Base<SaveData>()
        .Field("Position", &ItemSaveData::Position)
        .Field("LocalPosition", &ItemSaveData::LocalPosition)
        .Field("EffectSaveData", &ItemSaveData::EffectSaveData);
}

// A member added to this class must be copied here and in operator= too, or copies silently lose
// it.
ItemSaveData::ItemSaveData(const ItemSaveData& other) : SaveData(other), EffectSaveData(other.EffectSaveData) {
    CopyPosition(other);
}

ItemSaveData& ItemSaveData::operator=(const ItemSaveData& other) {
    if (this == &other) return *this;
    SaveData::operator=(other);
    CopyPosition(other);
    EffectSaveData = other.EffectSaveData;
    return *this;
}

// Leaves the base record and the cooking progress alone. An absent LocalPosition in the other
// record clears the one held here.
void ItemSaveData::CopyPosition(const ItemSaveData& other) {
    Position = other.Position;
    LocalPosition = other.LocalPosition;
}

void UserSpawnedStaticObjectSaveData::Describe(engine::Type<UserSpawnedStaticObjectSaveData>& type) {
    type.Base<SaveData>()
        .Field("Position", &UserSpawnedStaticObjectSaveData::Position)
        .Field("LocalPosition", &UserSpawnedStaticObjectSaveData::LocalPosition);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::PositionData)
ENGINE_REGISTER(QV::Brel::Core::LocalPositionData)
ENGINE_REGISTER(QV::Brel::Core::EffectSaveData)
ENGINE_REGISTER(QV::Brel::Core::ItemSaveData)
ENGINE_REGISTER(QV::Brel::Core::UserSpawnedStaticObjectSaveData)
