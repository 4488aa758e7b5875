#include "shell/qa/InGameConsoleManager.h"

#include "engine/core/Log.h"
#include "engine/reflect/Type.h"
#include "framework/helpers/RoutineExtensions.h"
#include "shell/qa/ConsoleCommands.h"

namespace JX::Shell {

namespace {

// The log colours some of its lines with markup; the console shows the words.
std::string WithoutMarkup(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            size_t end = text.find('>', i);
            std::string_view tag = end == std::string_view::npos ? "" : text.substr(i + 1, end - i - 1);
            if (tag.starts_with('/')) tag.remove_prefix(1);
            if (tag.starts_with("color") || tag == "b" || tag == "i" || tag.starts_with("size")) {
                i = end;
                continue;
            }
        }
        plain += text[i];
    }
    return plain;
}

} // namespace

void InGameConsoleManager::Describe(engine::Type<InGameConsoleManager>& type) {
    type.Base<engine::Component>()
        .Field("_output", &InGameConsoleManager::_output)
        .Field("_input", &InGameConsoleManager::_input)
        .Field("_runButton", &InGameConsoleManager::_runButton)
        .Field("_closeButton", &InGameConsoleManager::_closeButton);
}

void InGameConsoleManager::ToggleConsole(bool on) {
    _isOn = on;
    if (on)
        Instance();
    else if (HasInstance())
        DestroySingleton();
}

void InGameConsoleManager::ToggleConsole() {
    ToggleConsole(!_isOn);
}

void InGameConsoleManager::OnMade() {
    if (_input) _input->OnSubmit.Add(this, &InGameConsoleManager::Submit);
    if (_runButton)
        _runButton->OnClick.Add(this, [this] {
            if (_input) Submit(_input->Value());
        });
    if (_closeButton) _closeButton->OnClick.Add(this, &InGameConsoleManager::OnClose);
    engine::Ref<InGameConsoleManager> self(this);
    _logListener = engine::Log::AddListener([self](const engine::LogMessage& message) {
        if (!self) return;
        std::string_view text = message.text.substr(0, message.text.find('\n'));
        const char* level = message.level == engine::LogLevel::Error     ? "[E] "
                            : message.level == engine::LogLevel::Warning ? "[W] "
                                                                         : "";
        self->Append(level + WithoutMarkup(text));
    });
}

// However the console went, the parameterless toggle makes it again next.
void InGameConsoleManager::OnDestroy() {
    engine::Log::RemoveListener(_logListener);
    _logListener = -1;
    _isOn = false;
}

// A frame later, so that the close button's own sound still finds the console.
void InGameConsoleManager::OnClose() {
    FromBrel::Utils::RoutineExtensions::ExecuteNextFrame(*this, [] { ToggleConsole(false); });
}

void InGameConsoleManager::Submit(const std::string& typed) {
    // A copy: the line may be the input's own text, which is cleared below.
    const std::string line = typed;
    if (line.empty()) return;
    Append("> " + line);
    if (_input) _input->SetTextWithoutNotify("");
    ConsoleResult result = ConsoleCommands::Main().Execute(line);
    // Each line of a long answer (the list of commands) on a line of its own.
    for (size_t start = 0; start <= result.Message.size();) {
        size_t end = result.Message.find('\n', start);
        if (end == std::string::npos) end = result.Message.size();
        Append(result.Message.substr(start, end - start));
        start = end + 1;
    }
}

void InGameConsoleManager::Append(std::string line) {
    _lines.push_back(std::move(line));
    while (_lines.size() > MaxLines)
        _lines.pop_front();
    if (!_output) return;
    std::string shown;
    for (const std::string& each : _lines)
        shown += (shown.empty() ? "" : "\n") + each;
    _output->SetText(std::move(shown));
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::InGameConsoleManager)
