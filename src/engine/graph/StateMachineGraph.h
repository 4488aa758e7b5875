#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/graph/Graph.h"

namespace engine {

/// A graph made of named states: each has enter and exit actions, handlers for named events, and transitions that an
/// event takes to another state. Subclasses declare their states in Build(); the first one is where it begins.
class StateMachineGraph : public Graph {
public:
    using Handler = std::function<void(std::span<const Value>)>;

    class State {
    public:
        State& OnEnter(std::function<void()> action);
        State& OnExit(std::function<void()> action);
        State& On(std::string event, Handler handler);
        // After the handlers of that event, if they did not change the state themselves.
        State& Transition(std::string event, std::string target);

    private:
        friend class StateMachineGraph;
        std::string _name;
        std::function<void()> _enter, _exit;
        std::vector<std::pair<std::string, Handler>> _handlers;
        std::vector<std::pair<std::string, std::string>> _transitions;
    };

    // The current state's name; empty before the machine begins.
    const std::string& Current() const;
    // Exits the current state and enters `name`; asked for during an enter or exit, it follows that one.
    void GoTo(std::string_view name);

protected:
    virtual void Build() = 0;
    State& AddState(std::string name);
    void SetInitial(std::string_view name);

    void OnBegin() final;
    void OnEvent(std::string_view name, std::span<const Value> arguments) final;

private:
    State* FindState(std::string_view name);
    std::vector<std::unique_ptr<State>> _states;
    State* _current = nullptr;
    std::string _initial;
    std::string _pending;
    bool _changing = false;
};

} // namespace engine
