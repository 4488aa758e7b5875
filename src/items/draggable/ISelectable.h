#pragma once

namespace QV::Brel::Core {

/// The house designer's selection of a piece, as far as the piece takes part in it.
class ISelectable {
public:
    virtual ~ISelectable() = default;
    virtual void EnterSelectedMode() = 0;
    virtual void ExitSelectedMode() = 0;
};

} // namespace QV::Brel::Core
