/*
 * Runs the states that Build declares: OnBegin builds them and enters the initial one, and OnEvent
 * lets the current state's handlers answer before its transitions. State changes go through GoTo,
 * which runs exit and enter actions one change at a time. A change requested inside such an action
 * waits in `_pending` for the GoTo already running.
 */
#include "engine/graph/StateMachineGraph.h"

#include <fmt/format.h>

namespace engine {

StateMachineGraph::State& StateMachineGraph::State::OnEnter(std::function<void()> action) {
    _enter = std::move(action);
    return *this;
}
StateMachineGraph::State& StateMachineGraph::State::OnExit(std::function<void()> action) {
    _exit = std::move(action);
    return *this;
}
StateMachineGraph::State& StateMachineGraph::State::On(std::string event, Handler handler) {
    _handlers.emplace_back(std::move(event), std::move(handler));
    return *this;
}
StateMachineGraph::State& StateMachineGraph::State::Transition(std::string event, std::string target) {
    _transitions.emplace_back(std::move(event), std::move(target));
    return *this;
}

const std::string& StateMachineGraph::Current() const {
    static const std::string none;
    return _current ? _current->_name : none;
}

StateMachineGraph::State& StateMachineGraph::AddState(std::string name) {
    if (FindState(name)) throw std::invalid_argument(fmt::format("The state \"{}\" is declared twice", name));
    // Held by pointer, so that the State& returned here and `_current` stay valid as the list
    // grows.
    auto state = std::make_unique<State>();
    state->_name = std::move(name);
    if (_states.empty()) _initial = state->_name;
    _states.push_back(std::move(state));
    return *_states.back();
}

void StateMachineGraph::SetInitial(std::string_view name) {
    _initial = name;
}

StateMachineGraph::State* StateMachineGraph::FindState(std::string_view name) {
    for (auto& state : _states)
        if (state->_name == name) return state.get();
    return nullptr;
}

void StateMachineGraph::GoTo(std::string_view name) {
    // Checked before anything is touched, so a wrong name leaves the current state as it was.
    if (!FindState(name)) throw std::invalid_argument(fmt::format("There is no state \"{}\"", name));
    // There is one slot: when an action asks for two changes, the last one wins.
    _pending = name;
    if (_changing) return;
    _changing = true;
    // Clears the flag even when an action throws; otherwise later calls would only store their
    // name and return.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{_changing};
    // A change asked for during an exit or enter action follows once that one is over.
    for (int guard = 0; guard < 64 && !_pending.empty(); ++guard) {
        State* next = FindState(_pending);
        // Cleared before the actions run, since they may name the next state. Two states whose
        // enter actions lead to each other stop after 64 changes.
        _pending.clear();
        if (_current && _current->_exit) _current->_exit();
        _current = next;
        if (next->_enter) next->_enter();
    }
}

void StateMachineGraph::OnBegin() {
    _states.clear();
    _current = nullptr;
    Build();
    if (!_initial.empty()) GoTo(_initial);
}

void StateMachineGraph::OnEvent(std::string_view name, std::span<const Value> arguments) {
    State* state = _current;
    if (!state) return;
    for (auto& [event, handler] : state->_handlers)
        if (event == name) {
            handler(arguments);
            // The handler moved the graph on, so the old state's remaining handlers and
            // transitions no longer apply.
            if (_current != state) return;
        }
    for (auto& [event, target] : state->_transitions)
        if (event == name) return GoTo(target);
}

} // namespace engine
