/*
 * Brings a tree of objects to life depth first: a node initialises its listed components, then its
 * child nodes, and only then runs its own DoInitialize, which can thus count on both having had
 * their turn. A second walk over the same references collects the components that want a pass
 * after the whole tree is done.
 */
#include "scene/kernel/ObjectInitializer.h"

#include <string>
#include <typeinfo>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/reflect/Type.h"
#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core {

void ObjectInitializer::Describe(engine::Type<ObjectInitializer>& type) {
    type.Base<engine::Component>()
        .Field("initializeableComponents", &ObjectInitializer::initializeableComponents)
        .Field("childInitializers", &ObjectInitializer::childInitializers);
}

void ObjectInitializer::Initialize() {
    InitializeComponents();
    InitializeChildren();
    DoInitialize();
    // Set last, so an exception from any step above leaves it unset. It is not tested here:
    // calling Initialize again repeats all the steps.
    _initialized = true;
}

void ObjectInitializer::InitializeComponents() {
    for (const InitializeableReference& entry : initializeableComponents) {
        engine::Component* component = entry.Get();
        // A missing reference is logged and skipped, and the remaining components still get their
        // turn.
        if (!component) {
            GameLogger::LogError(ClassName,
                                 "Some objects in initializeableComponents of " + Name() + " are missing reference!",
                                 &GetEntity());
            continue;
        }
        if (auto* initializeable = dynamic_cast<IInitializeable*>(component)) {
            initializeable->Initialize();
            continue;
        }
        GameLogger::LogError(ClassName,
                             "Entity " + Name() + " referenced component " + engine::TypeName(typeid(*component)) +
                                 " which is not initializeable.",
                             &component->GetEntity());
    }
}

void ObjectInitializer::InitializeChildren() {
    for (const engine::Ref<ObjectInitializer>& entry : childInitializers) {
        if (ObjectInitializer* child = entry.Get()) {
            child->Initialize();
            continue;
        }
        engine::Log::Error("{} contains null childObject in scene {}", Name(), engine::SceneManager::Active().Name());
        // While playing, a null child costs only its log line. Otherwise the throw leaves the
        // loop, so later children and this node's DoInitialize don't run, nor do those of the
        // ancestors it passes through.
        if (!engine::Application::IsPlaying()) throw engine::NullReferenceError(std::string(ClassName));
    }
}

// Appends to the caller's list without clearing it, a node's own components before those of its
// children. Null references and components without the interface both fail the cast and are passed
// over silently.
void ObjectInitializer::GetPostInitializers(
    std::vector<engine::Ref<IPostInitializeAfterHierarchyInitialized>>& postInitializers) {
    for (const InitializeableReference& entry : initializeableComponents)
        if (auto* post = dynamic_cast<IPostInitializeAfterHierarchyInitialized*>(entry.Get()))
            postInitializers.emplace_back(post);
    for (const engine::Ref<ObjectInitializer>& entry : childInitializers)
        if (ObjectInitializer* child = entry.Get()) child->GetPostInitializers(postInitializers);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ObjectInitializer)
