/*
 * Shows a whole outfit as one item, folded when its status is Placed and spread out otherwise. The
 * pieces come from one of two sources: a suit definition named by the equipment name, or, when
 * that name is blank, the piece names stored in the item. Both routes end in SetSuitInternal,
 * which stores the names and has UpdateVisualInternal draw them and refit the collider and hanging
 * pivot. The piece names are therefore what is drawn from, and they are saved and loaded with the
 * item.
 */
#include "items/outfit/ItemOutfitSuit.h"

#include "characters/database/AvatarVisualDatabase.h"
#include "characters/look/AvatarOutfitDefinitions.h"
#include "characters/utils/AvatarUtils.h"
#include "engine/core/Entity.h"
#include "framework/kernel/Blank.h"

namespace QV::Brel::Core {

using namespace Avatar;

namespace {
// The picture, or none when the piece is missing.
template <class Definition, class Pick>
void Draw(engine::Ref<engine::VectorSpriteRenderer> renderer, const Definition* definition, Pick pick) {
    // Renderers are optional, so an unset one is skipped before anything is looked at.
    if (!renderer) return;
    // The pick runs only on a definition that exists, so the callers' lambdas need no null test.
    // Clearing the sprite otherwise matters when the outfit changes: going from a suit with gloves
    // to one without must not leave the old gloves showing.
    if (definition)
        AvatarUtils::SetGraphic(renderer, pick(*definition));
    else
        renderer->SetSprite({});
}
} // namespace

void ItemOutfitSuit::Describe(engine::Type<ItemOutfitSuit>& type) {
    type.Base<ItemEquipment>()
        .Field("_equipmentName", &ItemOutfitSuit::_equipmentName)
        .Field("_topName", &ItemOutfitSuit::_topName)
        .Field("_bottomName", &ItemOutfitSuit::_bottomName)
        .Field("_shoeName", &ItemOutfitSuit::_shoeName)
        .Field("_gloveName", &ItemOutfitSuit::_gloveName)
        .Field("_neckAccessoryName", &ItemOutfitSuit::_neckAccessoryName)
        .Field("_bagName", &ItemOutfitSuit::_bagName)
        .Field("_topFoldRenderer", &ItemOutfitSuit::_topFoldRenderer)
        .Field("_topFrontRenderer", &ItemOutfitSuit::_topFrontRenderer)
        .Field("_topBackRenderer", &ItemOutfitSuit::_topBackRenderer)
        .Field("_leftArmRenderer", &ItemOutfitSuit::_leftArmRenderer)
        .Field("_rightArmRenderer", &ItemOutfitSuit::_rightArmRenderer)
        .Field("_bottomFoldRenderer", &ItemOutfitSuit::_bottomFoldRenderer)
        .Field("_bottomFrontRenderer", &ItemOutfitSuit::_bottomFrontRenderer)
        .Field("_bottomBackRenderer", &ItemOutfitSuit::_bottomBackRenderer)
        .Field("_leftLegRenderer", &ItemOutfitSuit::_leftLegRenderer)
        .Field("_rightLegRenderer", &ItemOutfitSuit::_rightLegRenderer)
        .Field("_leftGloveRenderer", &ItemOutfitSuit::_leftGloveRenderer)
        .Field("_leftGloveArmLowerRenderer", &ItemOutfitSuit::_leftGloveArmLowerRenderer)
        .Field("_rightGloveRenderer", &ItemOutfitSuit::_rightGloveRenderer)
        .Field("_rightGloveArmLowerRenderer", &ItemOutfitSuit::_rightGloveArmLowerRenderer)
        .Field("_leftShoeRenderer", &ItemOutfitSuit::_leftShoeRenderer)
        .Field("_rightShoeRenderer", &ItemOutfitSuit::_rightShoeRenderer)
        .Field("_neckAccessoryRenderer", &ItemOutfitSuit::_neckAccessoryRenderer)
        .Field("_bagRenderer", &ItemOutfitSuit::_bagRenderer)
        .Field("_collider", &ItemOutfitSuit::_collider)
        .Field("_rootPivot", &ItemOutfitSuit::_rootPivot)
        .Field("_rootFoldPivot", &ItemOutfitSuit::_rootFoldPivot);
}

// A blank name here does not empty the item: UpdateVisual then redraws from the piece names
// already stored.
void ItemOutfitSuit::SetEquipmentName(const std::string& name) {
    _equipmentName = name;
    UpdateVisual();
}

std::vector<engine::Ref<engine::VectorSpriteRenderer>> ItemOutfitSuit::CurrentRenderers() const {
    // Chosen by the same status test as the drawing, so the bounds and the collider cover the form
    // on show. Placed, only the folded top and bottom count.
    if (Status() == ItemStatus::Placed) return {_topFoldRenderer, _bottomFoldRenderer};
    return {_topFrontRenderer,  _topBackRenderer,           _bottomFrontRenderer,   _bottomBackRenderer,
            _leftArmRenderer,   _rightArmRenderer,          _leftLegRenderer,       _rightLegRenderer,
            _leftGloveRenderer, _leftGloveArmLowerRenderer, _rightGloveRenderer,    _rightGloveArmLowerRenderer,
            _leftShoeRenderer,  _rightShoeRenderer,         _neckAccessoryRenderer, _bagRenderer};
}

engine::Bounds ItemOutfitSuit::Bounds() const {
    return GetRendererBounds(CurrentRenderers());
}

void ItemOutfitSuit::SetSuit(const std::string& top, const std::string& bottom, const std::string& shoes,
                             const std::string& neckAccessory, const std::string& gloves, const std::string& bag) {
    // Clearing the name turns the item into a loose set. If it stayed, the next UpdateVisual would
    // look the old suit up again and overwrite the pieces given here.
    _equipmentName.clear();
    SetSuitInternal(top, bottom, shoes, neckAccessory, gloves, bag);
}

// Stores the pieces without touching the equipment name, which lets UpdateVisual expand a named
// suit and still keep its name.
void ItemOutfitSuit::SetSuitInternal(const std::string& top, const std::string& bottom, const std::string& shoes,
                                     const std::string& neckAccessory, const std::string& gloves,
                                     const std::string& bag) {
    _topName = top;
    _bottomName = bottom;
    _shoeName = shoes;
    _neckAccessoryName = neckAccessory;
    _gloveName = gloves;
    _bagName = bag;
    UpdateVisualInternal();
}

void ItemOutfitSuit::UpdateVisual() {
    if (JX::FromBrel::Utils::IsBlank(_equipmentName)) {
        // A loose set redraws its own pieces; copies, since the setter takes the fields themselves.
        SetSuitInternal(std::string(_topName), std::string(_bottomName), std::string(_shoeName),
                        std::string(_neckAccessoryName), std::string(_gloveName), std::string(_bagName));
        // A blank name has no suit to look up, so the loose route ends here.
        return;
    }
    auto* suit = AvatarVisualDatabase::Instance().GetVisualDefinition<AvatarOutfitSuitDefinition>(
        VisualDefinitionType(), _equipmentName);
    // An unknown suit name changes nothing: the stored pieces and the pictures stay as they were.
    if (!suit) return;
    // The definition's pieces replace the stored ones on every update, so a named suit follows its
    // definition rather than the names loaded with it.
    SetSuitInternal(suit->Top, suit->Bottom, suit->Shoe, suit->NeckAccessory, suit->Glove, suit->Bag);
}

void ItemOutfitSuit::UpdateVisualInternal() {
    bool folded = Status() == ItemStatus::Placed;
    // The two roots get opposite states before the drawing and measuring, so the form being fitted
    // is the active one.
    if (_rootPivot) _rootPivot->GetEntity().SetActive(!folded);
    if (_rootFoldPivot) _rootFoldPivot->GetEntity().SetActive(folded);
    AvatarVisualDatabase& database = AvatarVisualDatabase::Instance();
    // Each piece is looked up on its own. One that is not found yields null, and Draw blanks its
    // renderers while the other pieces still appear.
    auto* top = database.GetVisualDefinition<AvatarOutfitTopDefinition>(AvatarVisualDefinitionType::Top, _topName);
    auto* bottom =
        database.GetVisualDefinition<AvatarOutfitBottomDefinition>(AvatarVisualDefinitionType::Bottom, _bottomName);
    // Only the form on show is drawn. The other form's renderers keep their earlier pictures until
    // an update finds the status changed, so a change of status has to be followed by
    // UpdateVisual.
    if (folded) {
        Draw(_topFoldRenderer, top, [](const auto& d) -> const SVGDataObject& { return d.FoldGraphic; });
        Draw(_bottomFoldRenderer, bottom, [](const auto& d) -> const SVGDataObject& { return d.FoldGraphic; });
    } else {
        auto* shoes =
            database.GetVisualDefinition<AvatarOutfitShoeDefinition>(AvatarVisualDefinitionType::Shoes, _shoeName);
        auto* gloves =
            database.GetVisualDefinition<AvatarGlovesDefinition>(AvatarVisualDefinitionType::Gloves, _gloveName);
        auto* neck = database.GetVisualDefinition<AvatarNeckAccessoryDefinition>(
            AvatarVisualDefinitionType::NeckAccessory, _neckAccessoryName);
        // Generic lambdas, because the top and the bottom have different definition types that
        // both offer these getters. Both are drawn for the Big body type, while the shoes below
        // use Thin.
        auto front = [](const auto& d) -> const SVGDataObject& { return d.GetFrontGraphic(AvatarBodyType::Big); };
        auto back = [](const auto& d) -> const SVGDataObject& { return d.GetBackGraphic(AvatarBodyType::Big); };
        Draw(_topFrontRenderer, top, front);
        Draw(_topBackRenderer, top, back);
        // Left and right share one picture, so each pair runs through the same pick.
        for (const auto& arm : {_leftArmRenderer, _rightArmRenderer})
            Draw(arm, top, [](const auto& d) -> const SVGDataObject& { return d.ArmGraphic; });
        Draw(_bottomFrontRenderer, bottom, front);
        Draw(_bottomBackRenderer, bottom, back);
        for (const auto& leg : {_leftLegRenderer, _rightLegRenderer})
            Draw(leg, bottom, [](const auto& d) -> const SVGDataObject& { return d.LegGraphic; });
        for (const auto& shoe : {_leftShoeRenderer, _rightShoeRenderer})
            Draw(shoe, shoes,
                 [](const auto& d) -> const SVGDataObject& { return d.GetShoeGraphic(AvatarBodyType::Thin); });
        for (const auto& glove : {_leftGloveRenderer, _rightGloveRenderer})
            Draw(glove, gloves, [](const auto& d) -> const SVGDataObject& { return d.HandGraphic; });
        for (const auto& glove : {_leftGloveArmLowerRenderer, _rightGloveArmLowerRenderer})
            Draw(glove, gloves, [](const auto& d) -> const SVGDataObject& { return d.ArmLowerGraphic; });
        Draw(_neckAccessoryRenderer, neck, [](const auto& d) -> const SVGDataObject& { return d.Graphic; });
    }
    // The pivot must belong to the form just drawn, matching the renderers that CurrentRenderers
    // returns for the same status.
    engine::Ref<engine::Transform> pivot = folded ? _rootFoldPivot : _rootPivot;
    if (!_collider || !pivot) return;
    // Follows the drawing, because the fit depends on the pictures the renderers now hold.
    AvatarUtils::UpdateCollider(GetTransform(), *pivot, *_collider, CurrentRenderers());
    if (_hangingPivot) {
        engine::Vector2 offset = _collider->Offset();
        // Sets the hanging point 0.2 below the collider's top edge and centred in x. A collider
        // with offset.y 0 and height 2.0 has its top at 1.0, so the pivot goes to 0.8. Computed
        // before the refit, it would belong to the previous outfit.
        _hangingPivot->SetLocalPosition({offset.x, offset.y + 0.5f * _collider->Size().y - 0.2f, 0.0f});
    }
}

// The base part is saved as well, and the six piece names go beside it. They are what brings a
// loose set back, since it has no suit name to rebuild from.
void ItemOutfitSuit::SaveDataExt_WillSave(KeyValueSaveDataExtContainer& container) {
    ItemEquipment::SaveDataExt_WillSave(container);
    container.AddOrUpdate(TopNameKey, _topName);
    container.AddOrUpdate(BottomNameKey, _bottomName);
    container.AddOrUpdate(ShoeNameKey, _shoeName);
    container.AddOrUpdate(GloveNameKey, _gloveName);
    container.AddOrUpdate(NeckAccessoryKey, _neckAccessoryName);
    container.AddOrUpdate(BagKey, _bagName);
}

void ItemOutfitSuit::SaveDataExt_OnLoaded(KeyValueSaveDataExtContainer& container) {
    // A key absent from the record resets that piece to the default given here instead of keeping
    // the template's.
    _topName = container.GetValue<std::string>(TopNameKey, "");
    _bottomName = container.GetValue<std::string>(BottomNameKey, "");
    _shoeName = container.GetValue<std::string>(ShoeNameKey, "");
    _gloveName = container.GetValue<std::string>(GloveNameKey, "");
    _neckAccessoryName = container.GetValue<std::string>(NeckAccessoryKey, "");
    _bagName = container.GetValue<std::string>(BagKey, "");
    // The base comes last, so the piece names are already in place for any redraw that its loading
    // sets off; the other way round, such a redraw of a loose set would show the old pieces.
    ItemEquipment::SaveDataExt_OnLoaded(container);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemOutfitSuit)
