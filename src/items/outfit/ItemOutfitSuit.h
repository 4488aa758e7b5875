/*
 * Models a complete outfit as one equipment item: its own equipment name, six piece names and a
 * renderer for each part those pieces can show. It identifies itself to the look database as an
 * outfit suit. The piece names are read through getters and written through the two set methods.
 * The save-data overrides are hooks called through the base class, so they are protected.
 */
#pragma once

#include "engine/physics/Colliders2D.h"
#include "items/equipment/ItemEquipment.h"

namespace QV::Brel::Core {

/// A whole outfit in the scene: either a named outfit, whose pieces follow its look, or a loose set of pieces that a
/// character took off together. Folded while it lies, unfolded while dragged or hung.
class ItemOutfitSuit : public ItemEquipment {
public:
    static void Describe(engine::Type<ItemOutfitSuit>& type);
    static constexpr std::string_view ClassName = "ItemOutfitSuit";
    // The generic suit template.
    static constexpr int OutfitSuitItemID = 1400;
    static constexpr const char* TopNameKey = "TopName";
    static constexpr const char* BottomNameKey = "BottomName";
    static constexpr const char* ShoeNameKey = "ShoeName";
    static constexpr const char* GloveNameKey = "GloveName";
    // This key and the bag key carry no "Name" ending, unlike the four above, although the
    // matching getters do.
    static constexpr const char* NeckAccessoryKey = "NeckAccessory";
    static constexpr const char* BagKey = "Bag";

    Avatar::AvatarVisualDefinitionType VisualDefinitionType() const override {
        return Avatar::AvatarVisualDefinitionType::OutfitSuit;
    }
    // Returns a reference to the member, so a caller that holds on to it sees later changes and
    // must not outlive the item.
    const std::string& EquipmentName() const override { return _equipmentName; }
    void SetEquipmentName(const std::string& name) override;
    engine::Bounds Bounds() const override;
    void UpdateVisual() override;

    const std::string& TopName() const { return _topName; }
    const std::string& BottomName() const { return _bottomName; }
    const std::string& ShoeName() const { return _shoeName; }
    const std::string& GloveName() const { return _gloveName; }
    const std::string& NeckAccessoryName() const { return _neckAccessoryName; }
    const std::string& BagName() const { return _bagName; }

    // Makes the suit a loose set of these pieces.
    void SetSuit(const std::string& top, const std::string& bottom, const std::string& shoes,
                 const std::string& neckAccessory, const std::string& gloves, const std::string& bag);
    // Takes the pieces in the same order as SetSuit: the neck accessory comes before the gloves,
    // while the getters and fields list the gloves first. All six parameters are strings, so
    // swapped arguments compile without a warning.
    void SetSuitInternal(const std::string& top, const std::string& bottom, const std::string& shoes,
                         const std::string& neckAccessory, const std::string& gloves, const std::string& bag);

protected:
    void SaveDataExt_WillSave(KeyValueSaveDataExtContainer& container) override;
    void SaveDataExt_OnLoaded(KeyValueSaveDataExtContainer& container) override;

private:
    void UpdateVisualInternal();
    // Hands back a new vector of references on each call, so changing the list does not change the
    // suit.
    std::vector<engine::Ref<engine::VectorSpriteRenderer>> CurrentRenderers() const;

    std::string _equipmentName;
    std::string _topName;
    std::string _bottomName;
    std::string _shoeName;
    std::string _gloveName;
    std::string _neckAccessoryName;
    std::string _bagName;
    // Only the top and the bottom have a renderer for the folded state; shoes, gloves, neck
    // accessory and bag have no fold counterpart.
    engine::Ref<engine::VectorSpriteRenderer> _topFoldRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _topFrontRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _topBackRenderer;
    // One renderer covers a whole arm here, whereas ItemOutfitTop splits each arm into an upper
    // and a lower one.
    engine::Ref<engine::VectorSpriteRenderer> _leftArmRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _rightArmRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _bottomFoldRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _bottomFrontRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _bottomBackRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _leftLegRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _rightLegRenderer;
    // A glove takes two renderers on each side, the second one for its part on the lower arm.
    engine::Ref<engine::VectorSpriteRenderer> _leftGloveRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _leftGloveArmLowerRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _rightGloveRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _rightGloveArmLowerRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _leftShoeRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _rightShoeRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _neckAccessoryRenderer;
    engine::Ref<engine::VectorSpriteRenderer> _bagRenderer;
    engine::Ref<engine::BoxCollider2D> _collider;
    engine::Ref<engine::Transform> _rootPivot;
    engine::Ref<engine::Transform> _rootFoldPivot;
};

} // namespace QV::Brel::Core
