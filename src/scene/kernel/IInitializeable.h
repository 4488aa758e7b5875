#pragma once

#include <optional>

#include "framework/kernel/SortedAction.h"

namespace QV::Brel::Core {

/// Something a scene's initialisation tree brings to life when its turn comes.
class IInitializeable {
public:
    virtual ~IInitializeable() = default;
    virtual void Initialize() = 0;
};

/// Runs once a whole saved sub-tree of objects has been initialised.
class IPostInitializeAfterHierarchyInitialized {
public:
    virtual ~IPostInitializeAfterHierarchyInitialized() = default;
    virtual void PostInitializeAfterHierarchyInitialized() = 0;
    // Where this type's pass runs among the others of a sub-tree; none is the default order.
    virtual std::optional<JX::FromBrel::Utils::SortedActionAttribute> PostInitializeMark() const {
        return std::nullopt;
    }
};

} // namespace QV::Brel::Core
