#pragma once

#include "engine/core/Component.h"
#include "items/areas/ActionAreaAttach.h"

namespace QV::Brel::Kivo::HouseDesigner {

/// Marks a room's attach area as one that can be shut: shutting it takes the area and what it holds out of play.
class RoomLocker : public engine::Component {
public:
    static void Describe(engine::Type<RoomLocker>& type);

    bool IsLocked() const { return _isLocked; }
    Core::ActionAreaAttach* Area() const { return _area.Get(); }
    // Switches the area off, with everything under it.
    void SetAreaActive();

protected:
    void OnMade() override;

private:
    bool _isLocked = true;
    engine::Ref<Core::ActionAreaAttach> _area;
};

} // namespace QV::Brel::Kivo::HouseDesigner
