/*
 * Turns a typed line into a command call. Execute splits the line into words, finds the command by
 * the first one, checks the number of arguments and then the kind of each, and runs it only when
 * all of them fit. Commands added from a plain function parse their arguments again with the same
 * Parse functions used for the check, so the two must keep agreeing. Refusals and exceptions
 * derived from std::exception come back as a message in the result.
 */
#include "shell/qa/ConsoleCommands.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

namespace JX::Shell {

namespace {

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// casts matter since std::tolower is undefined for negative char values.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view KindName(ConsoleCommands::Kind kind) {
    switch (kind) {
    case ConsoleCommands::Kind::Int: return "whole number";
    case ConsoleCommands::Kind::Float: return "number";
    case ConsoleCommands::Kind::Bool: return "true or false";
    case ConsoleCommands::Kind::Text: return "text";
    }
    return "text";
}

// The function wrapper in Add dereferences its parsed values without a check, so a kind must not
// accept here what its Parse refuses.
bool Accepts(ConsoleCommands::Kind kind, std::string_view text) {
    switch (kind) {
    case ConsoleCommands::Kind::Int: return ConsoleCommands::Parse<int>(text).has_value();
    case ConsoleCommands::Kind::Float: return ConsoleCommands::Parse<float>(text).has_value();
    case ConsoleCommands::Kind::Bool: return ConsoleCommands::Parse<bool>(text).has_value();
    case ConsoleCommands::Kind::Text: return true;
    }
    return false;
}

} // namespace

template <>
std::optional<int> ConsoleCommands::Parse<int>(std::string_view text) {
    // std::from_chars takes a minus but no plus, so a leading plus is dropped: "+5" gives 5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a" stops at the "a" and is refused, as is a number too
    // large for int.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <>
std::optional<float> ConsoleCommands::Parse<float>(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0.0f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars also reads "inf" and "nan"; the finite check keeps them away from commands.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

template <>
std::optional<bool> ConsoleCommands::Parse<bool>(std::string_view text) {
    if (SameIgnoringCase(text, "true") || text == "1") return true;
    if (SameIgnoringCase(text, "false") || text == "0") return false;
    return std::nullopt;
}

template <>
std::optional<std::string> ConsoleCommands::Parse<std::string>(std::string_view text) {
    return std::string(text);
}

ConsoleCommands& ConsoleCommands::Main() {
    static ConsoleCommands commands;
    return commands;
}

// Names are compared exactly here, so "Give" and "give" can both be held. A replaced command keeps
// its place in the list. Adding may move the stored commands, so pointers from an earlier Find
// must not be kept across it.
void ConsoleCommands::Add(Command command) {
    auto same = std::find_if(_commands.begin(), _commands.end(),
                             [&](const Command& other) { return other.Name == command.Name; });
    if (same != _commands.end())
        *same = std::move(command);
    else
        _commands.push_back(std::move(command));
}

// With "Give" and "give" both held, "give" is found by the exact pass, while "GIVE" matches two
// and yields null rather than a guess.
const ConsoleCommands::Command* ConsoleCommands::Find(std::string_view name) const {
    for (const Command& command : _commands)
        if (command.Name == name) return &command;
    const Command* found = nullptr;
    for (const Command& command : _commands) {
        if (!SameIgnoringCase(command.Name, name)) continue;
        if (found) return nullptr;
        found = &command;
    }
    return found;
}

// A command "add" with an Int parameter "count" gives "add count:whole number".
std::string ConsoleCommands::Usage(const Command& command) {
    std::string usage = command.Name;
    for (const Parameter& parameter : command.Parameters)
        usage += fmt::format(" {}:{}", parameter.Name, KindName(parameter.Type));
    return usage;
}

// Quotes may open inside a word: a"b c"d is the single word "ab cd". There is no escape for a
// quote character.
std::optional<std::vector<std::string>> ConsoleCommands::Split(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false, quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            // Set by the quote itself, so that "" counts as an empty argument instead of
            // vanishing.
            inWord = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (inWord) words.push_back(std::move(word));
            // A moved-from string has no specified content, so it is cleared before the next word.
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) return std::nullopt;
    if (inWord) words.push_back(std::move(word));
    return words;
}

ConsoleResult ConsoleCommands::Execute(std::string_view line) const {
    std::optional<std::vector<std::string>> words = Split(line);
    if (!words) return {false, "A quote is left open."};
    if (words->empty()) return {false, "Type a command, or help for the list."};
    const std::string& name = words->front();
    // A registered command named help wins over this built-in one.
    if (SameIgnoringCase(name, "help") && !Find(name)) {
        if (words->size() == 2) {
            const Command* asked = Find((*words)[1]);
            if (!asked) return {false, fmt::format("No command is called {}. Type help for the list.", (*words)[1])};
            return {true, fmt::format("{}  ({})", Usage(*asked), asked->Description)};
        }
        // The names only, a few lines of them, so that the whole list fits the console.
        std::string list = "Commands:";
        size_t lineStart = 0;
        for (const Command& command : _commands) {
            // The 2 is the gap before a name: on a line of 80 characters a name of 8 makes 90 and
            // stays, one of 9 starts a new line.
            if (list.size() - lineStart + 2 + command.Name.size() > HelpLineWidth) {
                list += '\n';
                lineStart = list.size();
            } else {
                list += "  ";
            }
            list += command.Name;
        }
        return {true, list + "\nType help NAME for what a command takes."};
    }
    const Command* command = Find(name);
    if (!command) return {false, fmt::format("No command is called {}. Type help for the list.", name)};
    // A view into words, which must outlive the call to Run.
    std::span<const std::string> arguments(words->begin() + 1, words->end());
    if (arguments.size() != command->Parameters.size())
        return {false, fmt::format("{} takes {} argument{}, not {}: {}", command->Name, command->Parameters.size(),
                                   command->Parameters.size() == 1 ? "" : "s", arguments.size(), Usage(*command))};
    // Every argument is checked before the command starts, so a bad last one cannot leave it half
    // done.
    for (size_t i = 0; i < arguments.size(); ++i) {
        const Parameter& parameter = command->Parameters[i];
        if (!Accepts(parameter.Type, arguments[i]))
            return {false, fmt::format("{}: '{}' is not a {} ({}): {}", command->Name, arguments[i],
                                       KindName(parameter.Type), parameter.Name, Usage(*command))};
    }
    try {
        // An empty Run is reported too, as std::bad_function_call derives from std::exception.
        command->Run(arguments);
    } catch (const std::exception& error) {
        return {false, fmt::format("{} failed: {}", command->Name, error.what())};
    }
    return {true, fmt::format("{} done.", command->Name)};
}

} // namespace JX::Shell
