#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

namespace QV::Brel::Core::Rendering {
class TwoPointLineRendererController;
}

namespace QV::Brel::Kivo::HouseDesigner {

class FurnitureArea;
class FurnitureController;

/// Hangs a ceiling lamp below the ceiling spot the solver found, as far down as the player dropped it within the
/// wire's limits, and draws the wire up to the ceiling.
class CeilingController : public engine::Component {
public:
    static void Describe(engine::Type<CeilingController>& type);

    // The lamp's target for a ceiling spot `position`: straight below it by the dropped distance, clamped.
    engine::Vector3 ClampPosition(engine::Vector3 position);
    void UpdateVisual();
    // (shortest, longest) wire in use.
    engine::Vector2 WireLength() const;
    // How far below its ceiling spot a lamp let go `distance` below it hangs, within the wire's (shortest, longest).
    static float HangingDistance(float distance, engine::Vector2 limits);

    bool IsPlaceable() const { return _isPlaceable; }
    bool ShouldUpdateVisual() const { return _shouldUpdateVisual; }

protected:
    void OnMade() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    void HandleInitialized() { UpdateVisual(); }
    void HandleMovedManually() { UpdateVisual(); }
    void HandlePlaced(engine::Ref<FurnitureArea> area);
    void HandleWillMove() { _shouldUpdateVisual = true; }
    void HandleHoverPlaceableArea(bool isPlaceable);

    engine::Ref<FurnitureController> _furnitureController;
    engine::Ref<Core::Rendering::TwoPointLineRendererController> _twoPointLineRendererController;
    engine::Ref<engine::Transform> _wireAttachingPoint;
    bool _overrideStandardWireLength = false;
    engine::Vector2 _overrideWireLength = {1.0f, 15.0f};
    bool _isPlaceable = false;
    bool _shouldUpdateVisual = false;
};

} // namespace QV::Brel::Kivo::HouseDesigner
