/*
 * Holds one equipment name and two sets of renderers, one for the folded form and one for the
 * spread form. The name selects the look, while the item's status selects which set is drawn and
 * measured.
 */
#pragma once

#include "engine/physics/Colliders2D.h"
#include "items/equipment/ItemEquipment.h"

namespace QV::Brel::Core {

/// Trousers, shorts or a skirt in the scene: folded while they lie, with their legs while dragged or hung.
class ItemOutfitBottom : public ItemEquipment {
public:
    static void Describe(engine::Type<ItemOutfitBottom>& type);
    static constexpr std::string_view ClassName = "ItemOutfitBottom";

    Avatar::AvatarVisualDefinitionType VisualDefinitionType() const override {
        return Avatar::AvatarVisualDefinitionType::Bottom;
    }
    const std::string& EquipmentName() const override { return _equipmentName; }
    void SetEquipmentName(const std::string& name) override;
    engine::Bounds Bounds() const override;
    void UpdateVisual() override;

private:
    // Gives the renderers of the form the status calls for now: one when placed, six otherwise.
    // Entries may be unset references.
    std::vector<engine::Ref<engine::VectorSpriteRenderer>> CurrentRenderers() const;

    std::string _equipmentName;
    engine::Ref<engine::VectorSpriteRenderer> _foldRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _frontRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _backRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _leftLegUpperRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _leftLegLowerRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _rightLegUpperRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _rightLegLowerRenderer;
    engine::Ref<engine::BoxCollider2D> _collider;
    // Parent of the spread form; UpdateVisual keeps its active state opposite to that of
    // _rootFoldPivot.
    engine::Ref<engine::Transform> _rootPivot;
    engine::Ref<engine::Transform> _rootFoldPivot;
};

} // namespace QV::Brel::Core
