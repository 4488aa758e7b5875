/*
 * Paints one pooled icon button from the plant's table entry and its collection record. Config
 * stores the content and the configuration and paints at once; UpdateVisual can be called again on
 * its own whenever the record changes. A tap raises OnClick with the stored content, and Reset
 * blanks the button for its next use.
 */
#include "farm/book/UICollectionItemButton.h"

#include "engine/reflect/Registry.h"
#include "engine/render/MaterialAsset.h"
#include "engine/ui/RectTransform.h"
#include "engine/vector/VectorSprite.h"
#include "farm/collection/CollectionManager.h"
#include "farm/plants/PlantLut.h"

namespace MyGame::Farm {

void UICollectionItemButton::Describe(engine::Type<UICollectionItemButton>& type) {
    type.Field("_icon", &UICollectionItemButton::_icon)
        .Field("_button", &UICollectionItemButton::_button)
        .Field("_buttonImage", &UICollectionItemButton::_buttonImage)
        .Field("_hasCollectedBg", &UICollectionItemButton::_hasCollectedBg)
        .Field("_newCollectedBg", &UICollectionItemButton::_newCollectedBg)
        .Field("_notCollectedBg", &UICollectionItemButton::_notCollectedBg)
        .Field("_sketchMaterial", &UICollectionItemButton::_sketchMaterial)
        .Field("_newMaterial", &UICollectionItemButton::_newMaterial)
        .Field("_questionMark", &UICollectionItemButton::_questionMark)
        .Field("_fullUnlockBadge", &UICollectionItemButton::_fullUnlockBadge)
        .Field("_newBadge", &UICollectionItemButton::_newBadge)
        .Field("_rectTransformCache", &UICollectionItemButton::_rectTransformCache);
}

void UICollectionItemButton::OnMade() {
    _button->OnClick.Add(this, &UICollectionItemButton::OnButtonClicked);
}

void UICollectionItemButton::OnButtonClicked() {
    // A copy: a handler may reset the button.
    const std::string content = _content;
    OnClick.Raise(content);
}

void UICollectionItemButton::Config(std::string content, std::shared_ptr<ButtonConfig> conf) {
    _content = std::move(content);
    _conf = std::move(conf);
    UpdateVisual();
}

void UICollectionItemButton::Reset() {
    _icon->SetSprite({});
    _content.clear();
    GetEntity().SetName("Inactive Button");
}

// Since buttons are reused, both paths below set the same six things: icon material, card,
// interactability and the three marks. A state set in one path alone would linger from the
// button's previous plant.
void UICollectionItemButton::UpdateVisual() {
    const auto* plant = dynamic_cast<const UIPlantCollectionButtonConfig*>(_conf.get());
    // The cast gives null both when no configuration is set and when it is of another kind; the
    // button then keeps its present look.
    if (!plant) return;
    const std::string& name = plant->PlantName;
    // A plant the table lacks still gets its button, blank.
    const PlantConfig* config = PlantLut::Instance().FindConfig(name);
    _icon->SetSprite(config ? config->PlantIcon.Path() : std::string());

    const CollectionManager& collection = CollectionManager::Instance();
    auto material = [](const engine::Asset<engine::MaterialAsset>& asset) {
        // An unset asset gives an empty material instead of being dereferenced.
        return asset ? asset->Get() : std::shared_ptr<engine::Material>();
    };
    if (!collection.HasPlantCollectedBefore(name)) {
        _icon->SetMaterial(material(_sketchMaterial));
        _buttonImage->SetSprite(_notCollectedBg.Path());
        // An uncollected plant cannot be tapped, which keeps the detail panel from being asked for
        // a plant without a record.
        _button->SetInteractable(false);
        _fullUnlockBadge->SetActive(false);
        _newBadge->SetActive(false);
        _questionMark->SetActive(true);
        return;
    }
    const Data::CollectionData* record = collection.GetCollection(name);
    // A missing record counts as not new, so the plant gets the ordinary collected card.
    const bool isNew = record && record->IsNewInCollectionBook;
    // Null takes off the sketch or new material left by an earlier paint.
    _icon->SetMaterial(isNew ? material(_newMaterial) : nullptr);
    _buttonImage->SetSprite(isNew ? _newCollectedBg.Path() : _hasCollectedBg.Path());
    _button->SetInteractable(true);
    _fullUnlockBadge->SetActive(collection.HasPlantFullUnlocked(name));
    _newBadge->SetActive(collection.HasNewBadge(name));
    _questionMark->SetActive(false);
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::UICollectionItemButton)
