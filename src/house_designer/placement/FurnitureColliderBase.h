#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/physics/Colliders2D.h"
#include "scene/ids/FurniturePlacement.h"

namespace QV::Brel::Kivo::HouseDesigner {

/// A box that furniture keeps clear of, with the kind of piece it stands for; it lives on the furniture layer.
class FurnitureColliderBase : public engine::Component {
public:
    static void Describe(engine::Type<FurnitureColliderBase>& type);

    engine::BoxCollider2D* Collider() const { return _boxCollider.Get(); }
    FurniturePlacement Placement() const { return _placement; }
    void SetPlacement(FurniturePlacement placement) { _placement = placement; }
    void Configure(FurniturePlacement placement) { _placement = placement; }
    // Nothing without a box.
    void SetCollider(engine::Vector2 offset, engine::Vector2 size);
    void EnableCollider(bool enable);

protected:
    void OnMade() override;

    engine::Ref<engine::BoxCollider2D> _boxCollider;
    FurniturePlacement _placement = FurniturePlacement::Static;
};

} // namespace QV::Brel::Kivo::HouseDesigner
