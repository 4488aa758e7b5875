/*
 * Forwards the camera navigation's added and removed items as one graph event with a flag. The
 * events come from the shared navigation instance, so the proxy's own source plays no part; only
 * its receiver is used. Hooks last from enabling to disabling.
 */
#include "graph_bridge/proxies/CameraControllerNavigationItemGraphCustomEventHelper.h"

#include "graph_bridge/proxies/ProxySends.h"
#include "scene/camera/CameraNavigation.h"

namespace QV::Brel::Core::VisualScripting {

using Self = CameraControllerNavigationItemGraphCustomEventHelper;

void Self::Describe(engine::Type<Self>& type) {
    DescribeProxy(type);
}

void Self::OnEnable() {
    auto navigation = CameraNavigation::Instance();
    // Nothing is hooked without a navigation, and the next attempt comes only with the next
    // enabling.
    if (!navigation) return;
    navigation->OnItemAdded.Add(this, &Self::HandleItemAdded);
    navigation->OnItemRemoved.Add(this, &Self::HandleItemRemoved);
}

void Self::OnDisable() {
    // While the scene goes down no navigation is made just to be left.
    if (!CameraNavigation::HasInstance()) return;
    auto navigation = CameraNavigation::Instance();
    navigation->OnItemAdded.Remove(this, &Self::HandleItemAdded);
    navigation->OnItemRemoved.Remove(this, &Self::HandleItemRemoved);
}

void Self::HandleItemAdded(NavigableObject& navigable) {
    Send(navigable, true);
}
void Self::HandleItemRemoved(NavigableObject& navigable) {
    Send(navigable, false);
}

void Self::Send(NavigableObject& navigable, bool added) {
    // Both changes share one event name, so a graph must read the second argument to tell them
    // apart.
    ProxySends::Direct(To(), OnNavigationItemUpdated, &navigable, added);
}

} // namespace QV::Brel::Core::VisualScripting

ENGINE_REGISTER(QV::Brel::Core::VisualScripting::CameraControllerNavigationItemGraphCustomEventHelper)
