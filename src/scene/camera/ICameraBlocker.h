#pragma once

namespace QV::Brel::Core {

/// Marks a collider's entity on which a touch starts no camera pan.
class ICameraBlocker {
public:
    virtual ~ICameraBlocker() = default;
};

} // namespace QV::Brel::Core
