#pragma once

#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"

namespace engine {

/// A UI element's place: a rectangle anchored to its parent's rectangle. Anchors and pivot are fractions of the
/// parent's rectangle and of this one; the anchored position puts the pivot relative to the anchors, and the size
/// delta is what the rectangle adds to the span between its anchors. The local position follows from these and is kept
/// current whenever this rectangle, its parent's or its parent changes.
class RectTransform : public Transform {
public:
    static void Describe(Type<RectTransform>& type);

    enum class Axis { Horizontal, Vertical };

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 size);
    // Sets the size along one axis while the anchors stay.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Stretches over the whole parent rectangle.
    void Stretch();

    // In local space: the pivot is the origin.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    // Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> LocalCorners() const;
    std::array<Vector3, 4> WorldCorners() const;
    // The axis-aligned box around the world corners.
    Rect WorldRect() const;
    // Whether a world point, seen in this rectangle's plane, lies inside. False when the rectangle is squashed flat.
    bool ContainsWorldPoint(Vector3 point) const;
    // A world point in this rectangle's local plane.
    std::optional<Vector2> WorldToLocalPoint(Vector3 point) const;

    // Brings this rectangle and its ancestors up to date, e.g. right after it was made under a parent.
    void Refresh() const;

protected:
    void OnMade() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnParentChanged() override;
    // A rectangle laid out before an override changed its anchors or size would keep the old layout otherwise.
    void OnFieldsRead() override {
        if (_applied) Apply();
    }

private:
    // Computes the rectangle and local position; `keepLocal` derives the anchored position from a given local one.
    void Apply(std::optional<Vector2> keepLocal = std::nullopt);
    Rect ParentRect() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100.0f, 100.0f};

    Rect _rect;
    Vector2 _appliedLocal;
    const Transform* _parentSeen = nullptr;
    bool _applied = false;
    bool _applying = false;
};

} // namespace engine
