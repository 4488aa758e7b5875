#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "framework/input/raycast/QVRaycastHit.h"
#include "items/draggable/ItemVisualParts.h"

namespace QV::Brel::Core {
class ItemDraggable;
class ObjectTappable;
} // namespace QV::Brel::Core

namespace QV::Brel::Kivo::HouseDesigner {

class Furniture;

/// The flip and remove buttons of a piece or an item in edit mode: mirrors it left to right, with what it holds, or
/// sends it back to the inventory.
class FurnitureFlipController : public engine::Component, public Core::IFurnitureFlipController {
public:
    static void Describe(engine::Type<FurnitureFlipController>& type);

    bool CanFlip() const { return _canFlip; }
    bool HasFlipped() const override { return _hasFlipped; }

    void ToggleFlip(QVCommon::QVRaycastHit hit);
    void ApplyFlip(bool isFlipped) override;
    void RemoveFurniture(QVCommon::QVRaycastHit hit);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _canFlip = true;
    bool _hasFlipped = false;
    engine::Ref<engine::Transform> _target;
    engine::Ref<Furniture> _furniture;
    engine::Ref<Core::ItemDraggable> _itemDraggable;
    engine::Ref<Core::ObjectTappable> _flipTap;
    engine::Ref<Core::ObjectTappable> _removeTap;
    bool _flipHooked = false;
};

} // namespace QV::Brel::Kivo::HouseDesigner
