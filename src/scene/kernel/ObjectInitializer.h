#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Codec.h"
#include "scene/kernel/IInitializeable.h"

namespace QV::Brel::Core {

/// A listed component of an initialiser. Content names an entity; of its components this picks the one that can be
/// initialised, or else its first own component beyond the transform, so a wrong entry is reported by its type.
struct InitializeableReference : engine::Ref<engine::Component> {
    using engine::Ref<engine::Component>::Ref;
    InitializeableReference(const engine::Ref<engine::Component>& other) : engine::Ref<engine::Component>(other) {}
};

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

    std::vector<InitializeableReference> initializeableComponents;
    std::vector<engine::Ref<ObjectInitializer>> childInitializers;

private:
    void InitializeComponents();
    void InitializeChildren();

    bool _initialized = false;
};

} // namespace QV::Brel::Core

template <>
struct engine::Codec<QV::Brel::Core::InitializeableReference> {
    static void Write(Writer& w, const QV::Brel::Core::InitializeableReference& v) {
        Codec<Ref<Component>>::Write(w, v);
    }
    static void Read(Reader& r, QV::Brel::Core::InitializeableReference& v) {
        if (r.Kind() == ArchiveKind::Null) {
            r.ReadNull();
            v.Reset();
            return;
        }
        ObjectRefRequest request;
        request.assign = [&v](Object* object) { v = Ref<Component>(dynamic_cast<Component*>(object)); };
        request.pick = [](Object* named) -> Object* { return PickInitializeable(named); };
        request.typeName = typeid(QV::Brel::Core::IInitializeable).name();
        r.ReadObjectRef(std::move(request));
    }
    static Object* PickInitializeable(Object* named) {
        if (dynamic_cast<QV::Brel::Core::IInitializeable*>(named)) return named;
        auto* entity = dynamic_cast<Entity*>(named);
        if (!entity) return named;
        Component* fallback = nullptr;
        for (Component* component : entity->AllComponents()) {
            if (dynamic_cast<QV::Brel::Core::IInitializeable*>(component)) return component;
            if (!fallback && component != &entity->GetTransform()) fallback = component;
        }
        return fallback ? fallback : &entity->GetTransform();
    }
};
