#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/ScrollRect.h"
#include "farm/collection/CollectionManager.h"

namespace MyGame::Farm {

class UIButtonListPool;

/// The grid of the collection book: one button a plant of the plant table, in table order.
class UICollectionIconList : public engine::Component {
public:
    static void Describe(engine::Type<UICollectionIconList>& type);

    engine::Event<CollectionType, const std::string&> OnButtonClicked;

    void Init();
    // Rebuilds the grid for a category and scrolls to the top.
    void DoUpdateUI(CollectionType type);
    void SpawnIcons(CollectionType type);
    void UpdateButtonsVisual();
    CollectionType SelectedType() const { return _selectedType; }

private:
    void SpawnPlantsButtons();
    void SpawnAnimalsButtons() {}
    void OnButtonClickedHandler(const std::string& name);

    CollectionType _selectedType = CollectionType::PlantCategory;
    engine::Ref<UIButtonListPool> _buttonListPool;
    engine::Ref<engine::ScrollRect> _scrollRect;
};

} // namespace MyGame::Farm
