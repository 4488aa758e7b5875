/*
 * Reads script text into a flat list of ScriptLine, with included files expanded in place. File
 * opens a file and guards against cycles, then passes its contents to Text, which splits each line
 * into words and calls File again for an include. All of this works on one Reader, whose lines
 * grow in playing order and whose stack of open files follows the nesting. Any problem is thrown
 * as a ScriptError, so a caller gets the whole script or nothing.
 */
#include "play/Script.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace play {

namespace {

struct Reader {
    // The files being read, outermost first, to name a cycle.
    std::vector<std::filesystem::path> open;
    // What messages call each file in open, index for index, so the two are pushed and popped
    // together.
    std::vector<std::string> names;
    std::vector<ScriptLine> lines;

    void Text(std::string_view text, const std::string& name, const std::filesystem::path& folder);
    void File(const std::filesystem::path& file, const std::string& name, const std::string& from);
};

[[noreturn]] void Fail(const std::string& file, int line, const std::string& message) {
    throw ScriptError(fmt::format("{}:{}: {}", file, line, message));
}

// Words split at spaces; "quoted text" with \" and \\ inside; # starts a comment where a word could start.
std::vector<Word> Split(std::string_view text, const std::string& file, int line) {
    std::vector<Word> words;
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Tested only where a word begins, so a#b stays one word while "a #b" ends after a.
        if (c == '#') break;
        Word word;
        // A closing quote ends the word even without a space after it, and "" gives an empty word
        // that still counts as one.
        if (c == '"') {
            word.Quoted = true;
            ++i;
            bool closed = false;
            while (i < text.size()) {
                char d = text[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                // The backslash is dropped only before a quote or another backslash; in "a\n" it
                // stays as an ordinary character.
                if (d == '\\' && i < text.size() && (text[i] == '"' || text[i] == '\\')) d = text[i++];
                word.Text += d;
            }
            if (!closed) Fail(file, line, "the quote is not closed");
        } else {
            while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r')
                word.Text += text[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::string Trim(std::string_view text) {
    size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) return {};
    size_t end = text.find_last_not_of(" \t\r");
    return std::string(text.substr(start, end - start + 1));
}

void Reader::Text(std::string_view text, const std::string& name, const std::filesystem::path& folder) {
    std::istringstream stream{std::string(text)};
    std::string raw;
    int number = 0;
    while (std::getline(stream, raw)) {
        ++number;
        std::vector<Word> words = Split(raw, name, number);
        if (words.empty()) continue;
        // A quoted "include" is not a directive and passes through as an ordinary word.
        if (words[0].Text == "include" && !words[0].Quoted) {
            if (words.size() != 2) Fail(name, number, "include takes one file");
            std::filesystem::path target = (folder / words[1].Text).lexically_normal();
            File(target, target.string(), fmt::format("{}:{}", name, number));
            continue;
        }
        ScriptLine line{name, number, std::move(words), {}};
        size_t first = raw.find_first_not_of(" \t");
        size_t after = raw.find_first_of(" \t", first);
        if (after != std::string::npos) {
            // Splitting the rest again shows which case applies: nothing but a comment leaves Rest
            // empty, a single quoted word gives its contents, and anything else is cut from the
            // raw text below.
            std::vector<Word> rest = Split(raw.substr(after), name, number);
            // Free text is the rest of the line without its comment; one quoted word gives its contents.
            if (rest.size() == 1 && rest[0].Quoted)
                line.Rest = rest[0].Text;
            else if (!rest.empty()) {
                std::string_view tail = std::string_view(raw).substr(after);
                size_t hash = std::string_view::npos;
                bool quoted = false;
                // Looks for the # that starts a comment, passing over one inside quotes or in the
                // middle of a word. For "type hello  world # hi" the result is "hello  world",
                // with both inner spaces kept, which joining the words would lose.
                for (size_t i = 0; i < tail.size(); ++i) {
                    if (tail[i] == '"') quoted = !quoted;
                    if (!quoted && tail[i] == '#' && (i == 0 || tail[i - 1] == ' ' || tail[i - 1] == '\t')) {
                        hash = i;
                        break;
                    }
                }
                line.Rest = Trim(tail.substr(0, hash));
            }
        }
        lines.push_back(std::move(line));
    }
}

void Reader::File(const std::filesystem::path& file, const std::string& name, const std::string& from) {
    std::error_code error;
    // Compared in canonical form, so one file reached by two spellings of its path is still
    // recognised.
    std::filesystem::path identity = std::filesystem::weakly_canonical(file, error);
    if (error) identity = file;
    for (size_t i = 0; i < open.size(); ++i)
        if (open[i] == identity) {
            std::string chain;
            for (size_t j = i; j < names.size(); ++j)
                chain += names[j] + " -> ";
            throw ScriptError(fmt::format("{}: include cycle: {}{}", from, chain, name));
        }
    std::ifstream stream(file, std::ios::binary);
    // Opening a directory as a stream can succeed on some systems, so that is tested separately.
    // The outermost file has no including line, and the message then starts with its own name.
    if (!stream || std::filesystem::is_directory(file))
        throw ScriptError(fmt::format("{}: cannot read {}", from.empty() ? name : from, name));
    std::stringstream text;
    text << stream.rdbuf();
    open.push_back(identity);
    names.push_back(name);
    // The file's own folder is passed on, so nested includes resolve from the file that names
    // them.
    Text(text.str(), name, file.parent_path());
    open.pop_back();
    names.pop_back();
}

} // namespace

std::vector<ScriptLine> ReadScript(const std::filesystem::path& file) {
    Reader reader;
    reader.File(file, file.string(), "");
    return std::move(reader.lines);
}

std::vector<ScriptLine> ParseScript(std::string_view text, const std::string& name,
                                    const std::filesystem::path& folder) {
    Reader reader;
    // Text that came from no file gets an empty path, which keeps open level with names.
    reader.open.emplace_back();
    reader.names.push_back(name);
    reader.Text(text, name, folder);
    return std::move(reader.lines);
}

} // namespace play
