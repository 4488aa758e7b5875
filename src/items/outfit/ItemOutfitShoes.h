/*
 * Keeps one equipment name and the four renderers it is drawn on. The name is the source of the
 * look: changing it redraws the pictures and refits the collider.
 */
#pragma once

#include "engine/physics/Colliders2D.h"
#include "items/equipment/ItemEquipment.h"

namespace QV::Brel::Core {

/// A pair of shoes with their socks in the scene; they look the same however they lie.
class ItemOutfitShoes : public ItemEquipment {
public:
    static void Describe(engine::Type<ItemOutfitShoes>& type);
    static constexpr std::string_view ClassName = "ItemOutfitShoes";

    Avatar::AvatarVisualDefinitionType VisualDefinitionType() const override {
        return Avatar::AvatarVisualDefinitionType::Shoes;
    }
    const std::string& EquipmentName() const override { return _equipmentName; }
    void SetEquipmentName(const std::string& name) override;
    engine::Bounds Bounds() const override;
    void UpdateVisual() override;

private:
    // The single list behind both Bounds and the collider fit; a renderer left out of it would be
    // drawn but not measured.
    std::vector<engine::Ref<engine::VectorSpriteRenderer>> Renderers() const;

    std::string _equipmentName;
    engine::Ref<engine::VectorSpriteRenderer> _leftShoe;
    engine::Ref<engine::VectorSpriteRenderer> _rightShoe;
    engine::Ref<engine::VectorSpriteRenderer> _leftSock;
    engine::Ref<engine::VectorSpriteRenderer> _rightSock;
    // Optional: without it UpdateVisual still draws and skips the fitting.
    engine::Ref<engine::BoxCollider2D> _collider;
};

} // namespace QV::Brel::Core
