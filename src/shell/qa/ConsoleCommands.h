#pragma once

#include <array>
#include <charconv>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace JX::Shell {

/// What a console line did: a line for the console when it ran, or the reason it did not.
struct ConsoleResult {
    bool Ran = false;
    std::string Message;
};

/// The commands that testers type into the in-game console, each with a name, a description and typed parameters
/// (whole numbers, decimals, true or false, text). A line is the name followed by its arguments, separated by
/// spaces; an argument in double quotes may hold spaces. A wrong name, count or value is refused with a message
/// that says what was expected, and the command does not run.
class ConsoleCommands {
public:
    enum class Kind { Int, Float, Bool, Text };

    struct Parameter {
        std::string Name;
        Kind Type = Kind::Text;
    };

    struct Command {
        std::string Name;
        std::string Description;
        std::vector<Parameter> Parameters;
        // Called with one text a parameter, already checked against its kind.
        std::function<void(std::span<const std::string>)> Run;
    };

    // The commands of the game's console; the app fills it at start.
    static ConsoleCommands& Main();

    // A second command of the same name replaces the first.
    template <class... A>
    void Add(std::string name, std::string description, std::array<std::string_view, sizeof...(A)> parameterNames,
             void (*method)(A...));
    void Add(Command command);

    // The longest line of the list of names that "help" gives: it fits the console on a 4:3 screen.
    static constexpr size_t HelpLineWidth = 90;

    // Runs one typed line. "help" lists the commands' names and "help NAME" says what one takes; a command that
    // throws is reported, not propagated.
    ConsoleResult Execute(std::string_view line) const;

    // The exact name first, else the one name that matches without regard to case.
    const Command* Find(std::string_view name) const;
    std::span<const Command> All() const { return _commands; }

    // The usage line of a command: its name and its parameters with their kinds.
    static std::string Usage(const Command& command);
    // The line's words: spaces separate, double quotes group; none when a quote is left open.
    static std::optional<std::vector<std::string>> Split(std::string_view line);

    template <class T>
    static std::optional<T> Parse(std::string_view text);

private:
    template <class T>
    static constexpr Kind KindOf() {
        using D = std::decay_t<T>;
        if constexpr (std::is_same_v<D, bool>)
            return Kind::Bool;
        else if constexpr (std::is_integral_v<D>)
            return Kind::Int;
        else if constexpr (std::is_floating_point_v<D>)
            return Kind::Float;
        else
            return Kind::Text;
    }

    std::vector<Command> _commands;
};

template <>
std::optional<int> ConsoleCommands::Parse<int>(std::string_view text);
template <>
std::optional<float> ConsoleCommands::Parse<float>(std::string_view text);
template <>
std::optional<bool> ConsoleCommands::Parse<bool>(std::string_view text);
template <>
std::optional<std::string> ConsoleCommands::Parse<std::string>(std::string_view text);

template <class... A>
void ConsoleCommands::Add(std::string name, std::string description,
                          std::array<std::string_view, sizeof...(A)> parameterNames, void (*method)(A...)) {
    Command command{std::move(name), std::move(description), {}, {}};
    std::array<Kind, sizeof...(A)> kinds{KindOf<A>()...};
    for (size_t i = 0; i < sizeof...(A); ++i)
        command.Parameters.push_back({std::string(parameterNames[i]), kinds[i]});
    command.Run = [method](std::span<const std::string> arguments) {
        [&]<size_t... I>(std::index_sequence<I...>) {
            method(*Parse<std::decay_t<A>>(arguments[I])...);
        }
        (std::index_sequence_for<A...>{});
    };
    Add(std::move(command));
}

} // namespace JX::Shell
