/*
 * Turns a tap on either tab into one OnCategorySelected event carrying that tab's category; no
 * selected tab is stored here, and nothing is raised until Init has hooked both buttons.
 */
#include "farm/book/UICollectionCategoryTabsBar.h"

#include "engine/reflect/Registry.h"

namespace MyGame::Farm {

void UICollectionCategoryTabsBar::Describe(engine::Type<UICollectionCategoryTabsBar>& type) {
    type.Field("_plantButton", &UICollectionCategoryTabsBar::_plantButton)
        .Field("_animalButton", &UICollectionCategoryTabsBar::_animalButton);
}

void UICollectionCategoryTabsBar::Init() {
    _plantButton->OnClick.Add(this, [this] { OnCategorySelected.Raise(CollectionType::PlantCategory); });
    _animalButton->OnClick.Add(this, [this] { OnCategorySelected.Raise(CollectionType::AnimalCategory); });
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::UICollectionCategoryTabsBar)
