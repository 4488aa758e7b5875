#pragma once

#include <string_view>

#include "graph_bridge/events/GraphCustomEventProxy.h"
#include "scene/camera/NavigableObject.h"

namespace QV::Brel::Core::VisualScripting {

/// Tells the graphs of its receiver whenever the camera starts or stops watching a dragged object: the object, and
/// true when it was added. A graph's failure reaches the camera's navigation.
class CameraControllerNavigationItemGraphCustomEventHelper : public GraphCustomEventProxy<engine::Component> {
public:
    static void Describe(engine::Type<CameraControllerNavigationItemGraphCustomEventHelper>& type);

    static constexpr std::string_view OnNavigationItemUpdated = "OnNavigationItemUpdated";

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleItemAdded(NavigableObject& navigable);
    void HandleItemRemoved(NavigableObject& navigable);
    void Send(NavigableObject& navigable, bool added);
};

} // namespace QV::Brel::Core::VisualScripting
