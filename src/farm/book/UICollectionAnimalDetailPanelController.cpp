/*
 * Registers the image and text fields of the animal detail panel and adds no behaviour of its own.
 */
#include "farm/book/UICollectionAnimalDetailPanelController.h"

#include "engine/reflect/Registry.h"

namespace MyGame::Farm {

void UICollectionAnimalDetailPanelController::Describe(engine::Type<UICollectionAnimalDetailPanelController>& type) {
    // Each string is the registered name of its field; renaming a member does not change it unless
    // the string is edited too.
    type.Field("_collectionImage", &UICollectionAnimalDetailPanelController::_collectionImage)
        .Field("_animalName", &UICollectionAnimalDetailPanelController::_animalName)
        .Field("_animalCategory", &UICollectionAnimalDetailPanelController::_animalCategory)
        .Field("_visitedTimes", &UICollectionAnimalDetailPanelController::_visitedTimes)
        .Field("_favorites", &UICollectionAnimalDetailPanelController::_favorites);
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::UICollectionAnimalDetailPanelController)
