#pragma once

#include <span>
#include <string_view>

#include "engine/core/Value.h"
#include "engine/reflect/Type.h"

namespace engine {

class Entity;
class ScriptMachine;
class Variables;

/// Behaviour that content attaches to an entity by class name, through a ScriptMachine. A graph hears the named
/// events raised on its entity while its machine is active and enabled. Register each graph class with
/// ENGINE_REGISTER so that content can name it.
class Graph : public Record {
public:
    static void Describe(Type<Graph>&) {}
    Graph() = default;
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    Entity& Self() const;
    ScriptMachine& Machine() const;
    // The entity's variables; throws NullReferenceError when it has none.
    Variables& Vars() const;

protected:
    friend class ScriptMachine;
    // Once, when the machine first runs, and again after each restart.
    virtual void OnBegin() {}
    virtual void OnEvent(std::string_view /*name*/, std::span<const Value> /*arguments*/) {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}

private:
    ScriptMachine* _machine = nullptr;
};

} // namespace engine
