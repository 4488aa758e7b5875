#pragma once

#include "framework/drag/QVDrag.h"
#include "graph_bridge/events/GraphCustomEventProxy.h"

namespace QV::Brel::Core::VisualScripting {

/// Tells the graphs of its own entity when a drag starts, moves and ends. A graph's failure reaches the drag.
class QVDragGraphCustomEventProxy : public GraphCustomEventProxy<QVCommon::QVDrag> {
public:
    static void Describe(engine::Type<QVDragGraphCustomEventProxy>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleDragStart(QVCommon::QVDrag& drag);
    void HandleDragging(QVCommon::QVDrag& drag);
    void HandleDragEnd(QVCommon::QVDrag& drag);
};

/// The names the drag proxy raises, in this order.
enum class QvDragGraphCustomEvents : int { OnDragStart = 0, OnDragging = 1, OnDragEnd = 2 };

} // namespace QV::Brel::Core::VisualScripting
