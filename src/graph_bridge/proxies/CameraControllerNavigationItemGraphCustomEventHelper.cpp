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

// The watched object is passed as what carries it in the scene: graph arguments hold scene objects.
void Self::Send(NavigableObject& navigable, bool added) {
    // One value built from one pointer: a choice between two built values reads as uninitialised to GCC 12 at -O2.
    auto* object = dynamic_cast<engine::Object*>(&navigable.Target());
    engine::Object* carried = object ? object : &navigable.Target().GetEntity();
    const engine::Value target(carried);
    ProxySends::Direct(To(), OnNavigationItemUpdated, target, added);
}

} // namespace QV::Brel::Core::VisualScripting

ENGINE_REGISTER(QV::Brel::Core::VisualScripting::CameraControllerNavigationItemGraphCustomEventHelper)
