#pragma once

#include "engine/core/Component.h"
#include "items/areas/ActionAreaAttach.h"

namespace QV::Brel::Core {

/// Lets the dynamics move what an attach area holds: every item that has come to rest there is handed to physics
/// with the area's gravity scale, and taken back when it leaves. An item without a physics component gets one that
/// only changes its layer.
class ActionAreaCompPhysics : public engine::Component {
public:
    static void Describe(engine::Type<ActionAreaCompPhysics>& type);

    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale) { _gravityScale = scale; }
    ActionAreaAttach* Area() const { return _area.Get(); }

private:
    void OnMade() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleItemInPosition(ActionAreaAttach& area, ItemDraggable& item);
    void HandleItemDetached(ActionAreaAttach& area, ItemDraggable& item);

    float _gravityScale = 0.0f;
    engine::Ref<ActionAreaAttach> _area;
};

} // namespace QV::Brel::Core
