#pragma once

#include "engine/physics/Colliders2D.h"
#include "items/equipment/ItemEquipment.h"

namespace QV::Brel::Core {

/// A pair of gloves in the scene: two hands drawn with one picture of the gloves' look.
class ItemGloves2 : public ItemEquipment {
public:
    static void Describe(engine::Type<ItemGloves2>& type);
    static constexpr std::string_view ClassName = "ItemGloves2";
    // The generic gloves template.
    static constexpr int ItemID = 1300;

    Avatar::AvatarVisualDefinitionType VisualDefinitionType() const override {
        return Avatar::AvatarVisualDefinitionType::Gloves;
    }
    const std::string& EquipmentName() const override { return _equipmentName; }
    void SetEquipmentName(const std::string& name) override;
    engine::Bounds Bounds() const override;
    void UpdateVisual() override;

private:
    std::string _equipmentName;
    engine::Ref<engine::VectorSpriteRenderer> _leftHandRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _rightHandRenderer;
    engine::Ref<engine::BoxCollider2D> _collider;
};

} // namespace QV::Brel::Core
