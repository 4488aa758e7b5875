#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

/// Hears at once whenever a watched transform's world pose may have changed: it or an ancestor moved, or it got a new
/// parent. Caches that follow a transform (a collider's placed shape) are told so instead of asking each time.
class ITransformWatcher {
public:
    virtual void TransformMoved() = 0;

protected:
    ~ITransformWatcher() = default;
};

/// An entity's place: local position, rotation and scale under its parent. Every entity has exactly one; world
/// values are computed on demand and cached until this or an ancestor moves.
class Transform : public Component {
public:
    static void Describe(Type<Transform>& type);

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld().Position(); }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale as far as a matrix can tell it; negative x when mirrored.
    Vector3 LossyScale() const { return LocalToWorld().LossyScale(); }
    void SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale);

    const Matrix4x4& LocalToWorld() const;
    Matrix4x4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 point) const { return LocalToWorld().MultiplyPoint3x4(point); }
    Vector3 InverseTransformPoint(Vector3 point) const { return WorldToLocal().MultiplyPoint3x4(point); }
    Vector3 InverseTransformDirection(Vector3 direction) const { return Quaternion::Inverse(Rotation()) * direction; }
    Vector3 TransformVector(Vector3 vector) const { return LocalToWorld().MultiplyVector(vector); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    void Translate(Vector3 offset) { SetPosition(Position() + offset); }

    // Hierarchy, as the entity sees it.
    Transform* Parent() const;
    void SetParent(Transform* parent, bool keepWorldPose = true);
    int ChildCount() const;
    Transform& GetChild(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    // Grows whenever the world pose of this transform changes; caches compare it.
    uint64_t Version() const { return _version; }
    // A watcher stays until it leaves; it must leave before it is destroyed, and is told from inside the move.
    void Watch(ITransformWatcher& watcher);
    void Unwatch(ITransformWatcher& watcher);

protected:
    // A subclass (a UI rectangle) hears that it or an ancestor moved or got a new parent.
    virtual void OnMoved() {}
    // The entity got a new parent; OnMoved follows.
    virtual void OnParentChanged() {}
    // Content has just written fields of this transform, as an override of a placed template does.
    virtual void OnFieldsRead() {}
    // Marks this transform and its descendants moved.
    void Invalidate();

private:
    friend class Entity;
    friend struct EntityBuilder;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    mutable Matrix4x4 _world;
    mutable bool _worldDirty = true;
    // The local matrix, kept with the rotation and scale it was built from: most moves change the position only,
    // which then costs three stores instead of a rebuild. Compared by value, as content writes the fields directly.
    mutable Matrix4x4 _local;
    mutable Quaternion _localBasisRotation;
    mutable Vector3 _localBasisScale;
    mutable bool _localBasisBuilt = false;
    uint64_t _version = 1;
    std::vector<ITransformWatcher*> _watchers;
};

} // namespace engine
