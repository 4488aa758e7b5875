/*
 * Forwards a furniture piece's code events to graphs while the proxy is enabled. OnEnable and
 * OnDisable must list the same pairs of event and handler. Events about moving and placing carry
 * the piece and, where the code event has one, the area; edit-mode and edit-UI events carry
 * nothing.
 */
#include "graph_bridge/proxies/FurnitureGraphCustomEventProxy.h"

#include "graph_bridge/proxies/ProxySends.h"
#include "house_designer/areas/FurnitureArea.h"

namespace QV::Brel::Core::VisualScripting {

using Self = FurnitureGraphCustomEventProxy;
using Kivo::HouseDesigner::Furniture;

void Self::Describe(engine::Type<Self>& type) {
    DescribeProxy(type);
}

void Self::OnEnable() {
    Piece* from = From().Get();
    // Without a piece there is nothing to hook, and one assigned later is not noticed before the
    // next enabling.
    if (!from) return;
    from->WillMove.Add(this, &Self::HandleWillMove);
    from->WillPlace.Add(this, &Self::HandleWillPlace);
    from->OnMove.Add(this, &Self::HandleOnMove);
    from->OnPlaced.Add(this, &Self::HandleOnPlaced);
    from->OnEnterEditMode.Add(this, &Self::HandleEnterEditMode);
    from->OnExitEditMode.Add(this, &Self::HandleExitEditMode);
    from->OnEditUITurnedOn.Add(this, &Self::HandleEditUITurnedOn);
    from->OnEditUITurnedOff.Add(this, &Self::HandleEditUITurnedOff);
}

void Self::OnDisable() {
    // Unhooking works on the piece the source names now, so a source changed while enabled would
    // leave the handlers on the earlier piece.
    Piece* from = From().Get();
    if (!from) return;
    from->WillMove.Remove(this, &Self::HandleWillMove);
    from->WillPlace.Remove(this, &Self::HandleWillPlace);
    from->OnMove.Remove(this, &Self::HandleOnMove);
    from->OnPlaced.Remove(this, &Self::HandleOnPlaced);
    from->OnEnterEditMode.Remove(this, &Self::HandleEnterEditMode);
    from->OnExitEditMode.Remove(this, &Self::HandleExitEditMode);
    from->OnEditUITurnedOn.Remove(this, &Self::HandleEditUITurnedOn);
    from->OnEditUITurnedOff.Remove(this, &Self::HandleEditUITurnedOff);
}

// The piece passed by the code event leads, not the proxy's source.
void Self::HandleWillMove(Piece& piece) {
    ProxySends::Guarded<Furniture>(To(), "WillMove", &piece);
}
void Self::HandleWillPlace(Piece& piece, Area area, engine::Vector3 target) {
    // The area goes out as a plain pointer taken from its reference, followed by the target; this
    // is the only event here with three arguments.
    ProxySends::Guarded<Furniture>(To(), "WillPlace", &piece, area.Get(), target);
}
void Self::HandleOnMove(Piece& piece, Area area) {
    ProxySends::Guarded<Furniture>(To(), "OnMove", &piece, area.Get());
}
void Self::HandleOnPlaced(Piece& piece, Area area) {
    ProxySends::Guarded<Furniture>(To(), "OnPlaced", &piece, area.Get());
}
void Self::HandleEnterEditMode() {
    // The code event names no piece, and none is added, so a graph that needs it must find it by
    // other means.
    ProxySends::Guarded<Furniture>(To(), "OnEnterEditMode");
}
void Self::HandleExitEditMode() {
    ProxySends::Guarded<Furniture>(To(), "OnExitEditMode");
}
void Self::HandleEditUITurnedOn() {
    ProxySends::Guarded<Furniture>(To(), "OnEditUITurnedOn");
}
void Self::HandleEditUITurnedOff() {
    ProxySends::Guarded<Furniture>(To(), "OnEditUITurnedOff");
}

} // namespace QV::Brel::Core::VisualScripting

ENGINE_REGISTER(QV::Brel::Core::VisualScripting::FurnitureGraphCustomEventProxy)
