#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "farm/collection/CollectionManager.h"

namespace MyGame::Farm {

/// The book's category tabs: plants, and animals, which have no content yet.
class UICollectionCategoryTabsBar : public engine::Component {
public:
    static void Describe(engine::Type<UICollectionCategoryTabsBar>& type);

    engine::Event<CollectionType> OnCategorySelected;

    void Init();

private:
    engine::Ref<engine::Button> _plantButton;
    engine::Ref<engine::Button> _animalButton;
};

} // namespace MyGame::Farm
