/*
 * Keeps a badge in step with the collection. While enabled, the component listens for the book's
 * update message; enabling it and each message received both work out the badge afresh from the
 * collection manager, so no state is kept here.
 */
#include "farm/book/UICollectionBookButtonNewBadgeViewer.h"

#include "engine/reflect/Registry.h"
#include "farm/collection/CollectionManager.h"
#include "shell/widgets/UIMessageCenter.h"

namespace MyGame::Farm {

void UICollectionBookButtonNewBadgeViewer::Describe(engine::Type<UICollectionBookButtonNewBadgeViewer>& type) {
    type.Field("_newBadge", &UICollectionBookButtonNewBadgeViewer::_newBadge);
}

void UICollectionBookButtonNewBadgeViewer::OnEnable() {
    JX::Shell::UIMessageCenter::Instance().AddReceiver(JX::Shell::UIMessageCenter::UICollectionBookUpdated, this,
                                                       &UICollectionBookButtonNewBadgeViewer::UpdateNotificationBadge);
    // Messages sent while the component was disabled did not reach it, so the badge may be out of
    // date by now.
    UpdateNotificationBadge();
}

void UICollectionBookButtonNewBadgeViewer::OnDisable() {
    // Names the same message, object and method as AddReceiver in OnEnable; change them together.
    JX::Shell::UIMessageCenter::Instance().RemoveReceiver(
        JX::Shell::UIMessageCenter::UICollectionBookUpdated, this,
        &UICollectionBookButtonNewBadgeViewer::UpdateNotificationBadge);
}

void UICollectionBookButtonNewBadgeViewer::UpdateNotificationBadge() {
    const CollectionManager& collection = CollectionManager::Instance();
    _newBadge->SetActive(collection.HasNew() || collection.HasNewContentToUnlock());
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::UICollectionBookButtonNewBadgeViewer)
