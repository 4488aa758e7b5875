/*
 * Couples components to shapes in the 3D world: the base owns the handle and the life cycle, while
 * each subclass keeps its dimensions and builds a Shape3D from them on request. A subclass setter
 * stores its value, then ShapeChanged sends the rebuilt shape on.
 */
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsWorld3D.h"

namespace engine {

// Only declared here; code that uses the result of Raycast needs the full type.
struct ColliderHit;

/// A solid in space on this entity's transform, for rays and overlaps; nothing collides with it.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    Bounds GetBounds() const;
    std::optional<ColliderHit> Raycast(Vector3 origin, Vector3 direction, float distance = Mathf::Infinity) const;

    // Built anew from the fields at each call, without the entity's transform, which is supplied
    // separately.
    virtual Shape3D Shape() const = 0;
    // Default until the first enable and again after OnDestroy; a disable keeps it.
    ColliderHandle3D Handle() const { return _handle; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ShapeChanged();

private:
    friend class Physics;
    bool _isTrigger = false;
    ColliderHandle3D _handle;
};

/// A box around a centre.
class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);
    Shape3D Shape() const override { return BoxShape3D{_center, _size}; }

private:
    Vector3 _center;
    Vector3 _size{1.0f, 1.0f, 1.0f};
};

/// A ball around a centre.
class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    Shape3D Shape() const override { return SphereShape3D{_center, _radius}; }

private:
    Vector3 _center;
    float _radius = 0.5f;
};

} // namespace engine
