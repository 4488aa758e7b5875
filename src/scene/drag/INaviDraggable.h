#pragma once

namespace QV::Brel::Core {

/// A movable object that the house designer tells when the camera starts and stops following its drag, so that it
/// can show that it is being moved.
class INaviDraggable {
public:
    virtual ~INaviDraggable() = default;
    virtual void EnterDraggingMode() = 0;
    virtual void ExitDraggingMode() = 0;
};

} // namespace QV::Brel::Core
