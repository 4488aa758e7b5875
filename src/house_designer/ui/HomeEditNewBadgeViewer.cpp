/*
 * Switches a badge on or off from two flags in the player's notification data, once when the
 * component is enabled and then on either of two messages. It keeps no copy of the flags, so
 * whoever changes one must send a message afterwards for the badge to follow.
 */
#include "house_designer/ui/HomeEditNewBadgeViewer.h"

#include "engine/core/Entity.h"
#include "engine/reflect/Type.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/widgets/UIMessageCenter.h"

namespace QV::Brel::Kivo::HouseDesigner {

using JX::Shell::UIMessageCenter;

void HomeEditNewBadgeViewer::Describe(engine::Type<HomeEditNewBadgeViewer>& type) {
    type.Base<engine::Component>().Field("_newBadge", &HomeEditNewBadgeViewer::_newBadge);
}

bool HomeEditNewBadgeViewer::ShouldShow() {
    // Before the player data exists there is nothing to judge by, so the badge stays hidden.
    if (!JX::Data::GeneralDataManager::Data) return false;
    const JX::Data::UserNotificationData& data = JX::Data::GeneralDataManager::Data->UserNotificationData;
    return !data.HasEverClickedHomeEditButton || data.JustGotNewFurniture;
}

void HomeEditNewBadgeViewer::Refresh() {
    if (engine::Entity* badge = _newBadge.Get()) badge->SetActive(ShouldShow());
}

void HomeEditNewBadgeViewer::OnEnable() {
    UIMessageCenter::Instance().AddReceiver(UIMessageCenter::OnGetNewFurniture, this, &HomeEditNewBadgeViewer::Refresh);
    UIMessageCenter::Instance().AddReceiver(UIMessageCenter::UpdateNotificationBadgeUI, this,
                                            &HomeEditNewBadgeViewer::Refresh);
    // Messages sent while this was disabled did not reach it, so the flags are read once here.
    Refresh();
}

void HomeEditNewBadgeViewer::OnDisable() {
    UIMessageCenter::Instance().RemoveReceiver(UIMessageCenter::OnGetNewFurniture, this,
                                               &HomeEditNewBadgeViewer::Refresh);
    UIMessageCenter::Instance().RemoveReceiver(UIMessageCenter::UpdateNotificationBadgeUI, this,
                                               &HomeEditNewBadgeViewer::Refresh);
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::HomeEditNewBadgeViewer)
