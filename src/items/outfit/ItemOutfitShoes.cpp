/*
 * Draws a pair of shoes and their socks from the look its equipment name selects, and fits the box
 * collider around whichever renderers are present. The item's status plays no part here, so one
 * list of four renderers serves both the bounds and the collider. Setting the name redraws at
 * once.
 */
#include "items/outfit/ItemOutfitShoes.h"

#include <optional>

#include "characters/database/AvatarVisualDatabase.h"
#include "characters/look/AvatarOutfitDefinitions.h"
#include "characters/utils/AvatarUtils.h"
#include "scene/geometry/BrelUtils.h"

namespace QV::Brel::Core {

using Avatar::AvatarBodyType;
using Avatar::AvatarOutfitShoeDefinition;
using Avatar::AvatarUtils;
using Avatar::AvatarVisualDatabase;

void ItemOutfitShoes::Describe(engine::Type<ItemOutfitShoes>& type) {
    type.Base<ItemEquipment>()
        .Field("_equipmentName", &ItemOutfitShoes::_equipmentName)
        .Field("_leftShoe", &ItemOutfitShoes::_leftShoe)
        .Field("_rightShoe", &ItemOutfitShoes::_rightShoe)
        .Field("_leftSock", &ItemOutfitShoes::_leftSock)
        .Field("_rightSock", &ItemOutfitShoes::_rightSock)
        .Field("_collider", &ItemOutfitShoes::_collider);
}

void ItemOutfitShoes::SetEquipmentName(const std::string& name) {
    _equipmentName = name;
    UpdateVisual();
}

std::vector<engine::Ref<engine::VectorSpriteRenderer>> ItemOutfitShoes::Renderers() const {
    return {_leftShoe, _rightShoe, _leftSock, _rightSock};
}

engine::Bounds ItemOutfitShoes::Bounds() const {
    return GetRendererBounds(Renderers());
}

void ItemOutfitShoes::UpdateVisual() {
    auto* shoes = AvatarVisualDatabase::Instance().GetVisualDefinition<AvatarOutfitShoeDefinition>(
        VisualDefinitionType(), _equipmentName);
    // Without a definition the pictures and the collider stay as they were.
    if (!shoes) return;
    // Every picture is taken for the Thin body type, and left and right share the same one.
    AvatarUtils::SetGraphic(_leftShoe, shoes->GetShoeGraphic(AvatarBodyType::Thin));
    AvatarUtils::SetGraphic(_rightShoe, shoes->GetShoeGraphic(AvatarBodyType::Thin));
    AvatarUtils::SetGraphic(_leftSock, shoes->GetSockGraphic(AvatarBodyType::Thin));
    AvatarUtils::SetGraphic(_rightSock, shoes->GetSockGraphic(AvatarBodyType::Thin));
    if (!_collider) return;
    // Empty until the first renderer supplies its box. Starting from a zero box at the origin
    // would stretch the result: shoes spanning x from 1 to 2 would come out as 0 to 2.
    std::optional<engine::Bounds> bounds;
    for (const auto& renderer : Renderers()) {
        if (!renderer) continue;
        // Converted to the collider's space before merging, since offset and size are set in that
        // space.
        engine::Bounds local = BrelUtils::InverseTransformBounds(_collider->GetTransform(), renderer->WorldBounds());
        if (bounds)
            bounds->Encapsulate(local);
        else
            bounds = local;
    }
    // With no renderer assigned there is nothing to measure, and the collider keeps its shape.
    if (!bounds) return;
    _collider->SetOffset({bounds->center.x, bounds->center.y});
    // Size is the full width and height, twice the extents: extents.y 0.3 gives a height of 0.6.
    _collider->SetSize({2.0f * bounds->extents.x, 2.0f * bounds->extents.y});
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemOutfitShoes)
