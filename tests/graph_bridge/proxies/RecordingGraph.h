#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/graph/Graph.h"
#include "engine/graph/ScriptMachine.h"
#include "engine/reflect/Json.h"

namespace QV::Brel::Core::VisualScripting::test {

/// One event as a graph heard it.
struct HeardEvent {
    std::string entity;
    std::string name;
    std::vector<engine::Value> arguments;
};

/// A graph that notes every event it hears, in order, for all to read; one on an entity named "Broken" falls over.
class RecordingGraph : public engine::Graph {
public:
    static void Describe(engine::Type<RecordingGraph>&) {}
    static std::vector<HeardEvent>& Heard() {
        static std::vector<HeardEvent> heard;
        return heard;
    }
    // The events heard under that name.
    static std::vector<HeardEvent> Named(std::string_view name) {
        std::vector<HeardEvent> found;
        for (const HeardEvent& event : Heard())
            if (event.name == name) found.push_back(event);
        return found;
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const HeardEvent& event : Heard())
            names.push_back(event.entity + ":" + event.name);
        return names;
    }

    // Made the way content makes one: the machine's fields first, then activation.
    static void Attach(engine::Entity& entity) {
        bool active = entity.ActiveSelf();
        entity.SetActive(false);
        engine::ScriptMachine& machine = entity.AddComponent<engine::ScriptMachine>();
        engine::Json::ReadText(
            R"({"graph": "QV::Brel::Core::VisualScripting::test::RecordingGraph"})", "test.json",
            [&](engine::Reader& r) { engine::Registry::Of<engine::ScriptMachine>().ReadFields(r, &machine); });
        entity.SetActive(active);
    }

protected:
    void OnEvent(std::string_view name, std::span<const engine::Value> arguments) override {
        Heard().push_back({Self().Name(), std::string(name), {arguments.begin(), arguments.end()}});
        if (Self().Name() == "Broken") throw std::runtime_error("the graph fell over");
    }
};

} // namespace QV::Brel::Core::VisualScripting::test
