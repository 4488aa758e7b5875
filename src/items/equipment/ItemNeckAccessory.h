#pragma once

#include "engine/physics/Colliders2D.h"
#include "items/equipment/ItemEquipment.h"

namespace QV::Brel::Core {

/// A scarf or a tie lying in the scene, drawn from its look by name; it looks the same however it lies.
class ItemNeckAccessory : public ItemEquipment {
public:
    static void Describe(engine::Type<ItemNeckAccessory>& type);
    static constexpr std::string_view ClassName = "ItemNeckAccessory";
    // The generic neck-accessory template.
    static constexpr int ItemID = 1900;

    Avatar::AvatarVisualDefinitionType VisualDefinitionType() const override {
        return Avatar::AvatarVisualDefinitionType::NeckAccessory;
    }
    const std::string& EquipmentName() const override { return _equipmentName; }
    void SetEquipmentName(const std::string& name) override;
    engine::Bounds Bounds() const override;
    void UpdateVisual() override;

private:
    void RefitCollider();

    std::string _equipmentName;
    engine::Ref<engine::VectorSpriteRenderer> _renderer;
    engine::Ref<engine::BoxCollider2D> _collider;
    engine::Ref<engine::Transform> _rootPivot;
};

} // namespace QV::Brel::Core
