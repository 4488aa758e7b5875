#pragma once

#include <deque>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/kernel/SingleBehaviour.h"

namespace JX::Shell {

/// The testers' in-game console: the latest lines of the game's log, and a line to type commands into, which the
/// game's console commands run. Made from its template when switched on and kept across scenes until switched off.
class InGameConsoleManager
    : public FromBrel::Utils::SingleBehaviour<InGameConsoleManager,
                                              FromBrel::Utils::OnPlayingSingleBehaviourSettings<InGameConsoleManager>> {
public:
    static void Describe(engine::Type<InGameConsoleManager>& type);

    static constexpr size_t MaxLines = 12;

    // On makes the console, off destroys it when there is one.
    static void ToggleConsole(bool on);
    // Flips the switch that the parameterless toggle keeps, and applies it.
    static void ToggleConsole();
    static bool IsOn() { return _isOn; }

    // Runs a typed line and shows it with its answer.
    void Submit(const std::string& typed);
    // What the console shows, oldest line first.
    const std::deque<std::string>& Lines() const { return _lines; }

private:
    void OnMade() override;
    void OnDestroy() override;
    void Append(std::string line);
    void OnClose();

    engine::Ref<engine::Text> _output;
    engine::Ref<engine::InputField> _input;
    engine::Ref<engine::Button> _runButton;
    engine::Ref<engine::Button> _closeButton;
    std::deque<std::string> _lines;
    int _logListener = -1;
    static inline bool _isOn = false;
};

} // namespace JX::Shell
