#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MyGame::Farm {

/// The detail panel of a collected animal; the animal category has no content yet, so nothing fills it.
class UICollectionAnimalDetailPanelController : public engine::Component {
public:
    static void Describe(engine::Type<UICollectionAnimalDetailPanelController>& type);

private:
    engine::Ref<engine::Image> _collectionImage;
    engine::Ref<engine::Text> _animalName;
    engine::Ref<engine::Text> _animalCategory;
    engine::Ref<engine::Text> _visitedTimes;
    engine::Ref<engine::Text> _favorites;
};

} // namespace MyGame::Farm
