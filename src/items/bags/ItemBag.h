/*
 * Gives worn bags their entry in the equipment system: the definition type and the stored name
 * together pick the visual, and the renderer and collider follow from it.
 */
#pragma once

#include "engine/physics/Colliders2D.h"
#include "items/equipment/ItemEquipment.h"

namespace QV::Brel::Core {

/// A bag a character can wear, shown folded wherever it is.
class ItemBag : public ItemEquipment {
public:
    static void Describe(engine::Type<ItemBag>& type);
    static constexpr std::string_view ClassName = "ItemBag";

    Avatar::AvatarVisualDefinitionType VisualDefinitionType() const override {
        return Avatar::AvatarVisualDefinitionType::Bag;
    }
    const std::string& EquipmentName() const override { return _equipmentName; }
    void SetEquipmentName(const std::string& name) override;
    engine::Bounds Bounds() const override;
    void UpdateVisual() override;
    // Fits the box to the sprite now shown, so it has to run after the graphic changes; without a
    // renderer, sprite or collider it does nothing.
    void UpdateCollider();

private:
    engine::Ref<engine::VectorSpriteRenderer> _svgRenderer;
    engine::Ref<engine::BoxCollider2D> _collider;
    std::string _equipmentName;
};

} // namespace QV::Brel::Core
