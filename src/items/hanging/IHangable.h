#pragma once

namespace QV::Brel::Core {

/// An item that a clothes hanger hangs: the hanger tells it once its action has taken the item.
class IHangable {
public:
    virtual ~IHangable() = default;
    virtual void SetHanging() = 0;
};

} // namespace QV::Brel::Core
