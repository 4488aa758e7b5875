/*
 * Declares a top garment item that keeps one renderer for its folded state and six for the worn
 * shape, together with a box collider fitted to whichever is showing. A new name or a call to
 * UpdateVisual brings pictures and collider up to date together.
 */
#pragma once

#include "engine/physics/Colliders2D.h"
#include "items/equipment/ItemEquipment.h"

namespace QV::Brel::Core {

/// A top in the scene: folded while it lies, the whole garment with its sleeves while dragged or hung.
class ItemOutfitTop : public ItemEquipment {
public:
    static void Describe(engine::Type<ItemOutfitTop>& type);
    static constexpr std::string_view ClassName = "ItemOutfitTop";

    Avatar::AvatarVisualDefinitionType VisualDefinitionType() const override {
        return Avatar::AvatarVisualDefinitionType::Top;
    }
    const std::string& EquipmentName() const override { return _equipmentName; }
    void SetEquipmentName(const std::string& name) override;
    engine::Bounds Bounds() const override;
    void UpdateVisual() override;

private:
    // The renderers for the present status; the result changes with the status, so it should not
    // be kept across a status change.
    std::vector<engine::Ref<engine::VectorSpriteRenderer>> CurrentRenderers() const;
    // Relies on graphics that are already assigned, which is why UpdateVisual calls it at its end.
    void RefitCollider();

    std::string _equipmentName;
    engine::Ref<engine::VectorSpriteRenderer> _foldRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _frontRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _backRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _leftArmUpperRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _leftArmLowerRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _rightArmUpperRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _rightArmLowerRenderer;
    engine::Ref<engine::BoxCollider2D> _collider;
    engine::Ref<engine::Transform> _rootPivot;
};

} // namespace QV::Brel::Core
