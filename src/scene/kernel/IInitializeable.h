#pragma once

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
};

} // namespace QV::Brel::Core
