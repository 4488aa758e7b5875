#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "scene/kernel/IInitializeable.h"

namespace QV::Brel::Core {

/// A node of a scene's explicit initialisation tree: brings its listed components and child nodes to life, depth
/// first, then itself, so the order follows the scene's structure rather than the order the engine made things.
class ObjectInitializer : public engine::Component, public IInitializeable {
public:
    static void Describe(engine::Type<ObjectInitializer>& type);

    static constexpr std::string_view ClassName = "ObjectInitializer";

    // Components first, then each child sub-tree in list order, then DoInitialize. No guard against a second call.
    void Initialize() override;
    virtual void DoInitialize() {}
    // Appends the listed components that want a post-initialisation pass, then those of the children, depth first.
    virtual void
    GetPostInitializers(std::vector<engine::Ref<IPostInitializeAfterHierarchyInitialized>>& postInitializers);

    bool Initialized() const { return _initialized; }

    std::vector<engine::Ref<engine::Component>> initializeableComponents;
    std::vector<engine::Ref<ObjectInitializer>> childInitializers;

private:
    void InitializeComponents();
    void InitializeChildren();

    bool _initialized = false;
};

} // namespace QV::Brel::Core
