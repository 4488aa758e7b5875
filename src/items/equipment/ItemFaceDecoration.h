#pragma once

#include "items/equipment/ItemEquipment.h"

namespace QV::Brel::Core {

/// A sticker for the face (a heart, a star) lying in the scene, drawn from its look by name.
class ItemFaceDecoration : public ItemEquipment {
public:
    static void Describe(engine::Type<ItemFaceDecoration>& type);
    static constexpr std::string_view ClassName = "ItemFaceDecoration";

    Avatar::AvatarVisualDefinitionType VisualDefinitionType() const override {
        return Avatar::AvatarVisualDefinitionType::FaceDecoration;
    }
    const std::string& EquipmentName() const override { return _equipmentName; }
    void SetEquipmentName(const std::string& name) override;
    engine::Bounds Bounds() const override;
    // Draws the named decoration; an unlisted name keeps the picture.
    void UpdateVisual() override;

private:
    std::string _equipmentName;
    engine::Ref<engine::VectorSpriteRenderer> _svgRenderer;
};

} // namespace QV::Brel::Core
