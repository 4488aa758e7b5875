/*
 * Fills the book's grid from the plant table through a button pool, and passes taps on as a
 * category and a name. Init must run before the first DoUpdateUI, because it prepares the pool and
 * hooks its click event. DoUpdateUI then clears the old buttons, stores the category that later
 * taps are reported with, and spawns the new ones.
 */
#include "farm/book/UICollectionIconList.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Registry.h"
#include "farm/book/UIButtonListPool.h"
#include "farm/book/UICollectionItemButton.h"
#include "farm/plants/PlantLut.h"

namespace MyGame::Farm {

void UICollectionIconList::Describe(engine::Type<UICollectionIconList>& type) {
    type.Field("_selectedType", &UICollectionIconList::_selectedType)
        .Field("_buttonListPool", &UICollectionIconList::_buttonListPool)
        .Field("_scrollRect", &UICollectionIconList::_scrollRect);
}

void UICollectionIconList::Init() {
    _buttonListPool->InitPool();
    _buttonListPool->OnButtonClicked.Add(this, &UICollectionIconList::OnButtonClickedHandler);
}

void UICollectionIconList::DoUpdateUI(CollectionType type) {
    _buttonListPool->CleanUpList();
    _selectedType = type;
    SpawnIcons(type);
    engine::Vector2 at = _scrollRect->NormalizedPosition();
    // Vertical 1 is the top; the horizontal position is read back first so that it stays as it
    // was.
    _scrollRect->SetNormalizedPosition({at.x, 1.0f});
}

void UICollectionIconList::SpawnIcons(CollectionType type) {
    if (type == CollectionType::PlantCategory)
        SpawnPlantsButtons();
    else if (type == CollectionType::AnimalCategory)
        SpawnAnimalsButtons();
}

void UICollectionIconList::SpawnPlantsButtons() {
    for (const std::string& name : PlantLut::Instance().PlantNames()) {
        engine::Ref<UICollectionItemButton> button = _buttonListPool->SpawnButton(name);
        button->Config(name, std::make_shared<UIPlantCollectionButtonConfig>(name));
        // A pooled button may still sit at an old place among its siblings. Moving each one to the
        // end as it is configured leaves the grid in table order.
        button->GetTransform().SetAsLastSibling();
    }
}

void UICollectionIconList::OnButtonClickedHandler(const std::string& name) {
    OnButtonClicked.Raise(_selectedType, name);
}

void UICollectionIconList::UpdateButtonsVisual() {
    for (const engine::Ref<UICollectionItemButton>& button : _buttonListPool->ActiveList())
        if (button) button->UpdateVisual();
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::UICollectionIconList)
