/*
 * Keeps an entity's local pose and derives its world pose on demand. Setters write local values
 * and call Invalidate, which marks the whole subtree dirty and notifies watchers; LocalToWorld
 * later rebuilds what is dirty, parents first. Hierarchy calls are passed on to the entity, which
 * holds the actual tree.
 */
#include "engine/core/Transform.h"

namespace engine {

void Transform::Describe(Type<Transform>& type) {
    type.Base<Component>()
        .Field("position", &Transform::_localPosition)
        .Field("rotation", &Transform::_localRotation)
        .Field("scale", &Transform::_localScale);
}

void Transform::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    _localRotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    Invalidate();
}

// Writes all three parts before a single Invalidate, so watchers hear one move and never see a
// half-changed pose.
void Transform::SetLocalPose(Vector3 position, Quaternion rotation, Vector3 scale) {
    _localPosition = position;
    _localRotation = rotation;
    _localScale = scale;
    Invalidate();
}

// The world point is taken into the parent's space: under an unrotated parent at x = 10 with scale
// 2, world x = 14 is stored as local x = 2.
void Transform::SetPosition(Vector3 position) {
    Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

// Multiplied up the parent chain rather than read from the world matrix, so scale and mirroring
// don't affect it; each call walks all ancestors.
Quaternion Transform::Rotation() const {
    Transform* parent = Parent();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

// Solves parent * local = rotation for local: under a parent turned 90 degrees about y, a world
// turn of 120 about y is stored as 30.
void Transform::SetRotation(Quaternion rotation) {
    Transform* parent = Parent();
    SetLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation);
}

const Matrix4x4& Transform::LocalToWorld() const {
    if (_worldDirty) {
        if (!_localBasisBuilt || !(_localBasisRotation == _localRotation) || !(_localBasisScale == _localScale)) {
            _local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
            _localBasisRotation = _localRotation;
            _localBasisScale = _localScale;
            _localBasisBuilt = true;
        } else {
            // Row index 3 of `m` holds the translation, the only part that a pure move changes.
            _local.m[3][0] = _localPosition.x, _local.m[3][1] = _localPosition.y, _local.m[3][2] = _localPosition.z;
        }
        Transform* parent = Parent();
        _world = parent ? parent->LocalToWorld() * _local : _local;
        _worldDirty = false;
    }
    return _world;
}

void Transform::Invalidate() {
    // Set before anyone is told, so a watcher reading this transform's pose gets the new one.
    // Descendants are marked only after this transform's watchers and OnMoved have run.
    _worldDirty = true;
    ++_version;
    // The list is walked in place, so TransformMoved must not add or remove watchers of this same
    // transform.
    for (ITransformWatcher* watcher : _watchers)
        watcher->TransformMoved();
    OnMoved();
    for (const auto& child : GetEntity().Children())
        child->GetTransform().Invalidate();
}

void Transform::Watch(ITransformWatcher& watcher) {
    _watchers.push_back(&watcher);
}

// Removes every entry of the watcher, even if it was added more than once.
void Transform::Unwatch(ITransformWatcher& watcher) {
    std::erase(_watchers, &watcher);
}

Transform* Transform::Parent() const {
    Entity* parent = GetEntity().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    GetEntity().SetParent(parent ? &parent->GetEntity() : nullptr, keepWorldPose);
}

int Transform::ChildCount() const {
    return GetEntity().ChildCount();
}

Transform& Transform::GetChild(int index) const {
    return GetEntity().Child(index).GetTransform();
}

int Transform::SiblingIndex() const {
    return GetEntity().SiblingIndex();
}

void Transform::SetSiblingIndex(int index) {
    GetEntity().SetSiblingIndex(index);
}

void Transform::SetAsLastSibling() {
    GetEntity().SetSiblingIndex(1 << 30);
}

Transform* Transform::Find(std::string_view path) const {
    Entity* found = GetEntity().Find(path);
    return found ? &found->GetTransform() : nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return GetEntity().IsChildOf(ancestor.GetEntity());
}

} // namespace engine

ENGINE_REGISTER(engine::Transform)
