/*
 * Keeps one process-wide index from resource path and extension to a file on disk, filled by
 * walking each mounted folder. Lookups consult only that index, so a file added after the mount
 * stays unknown until its folder is mounted again. Reads look the path up first and then open the
 * file anew, since no contents are kept here.
 */
#include "engine/assets/Content.h"

#include <fstream>
#include <iterator>
#include <map>

#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace engine {

namespace {
struct Entry {
    std::filesystem::path file;
    std::string display;
};
struct ContentState {
    // (resource path, extension) to the file.
    std::map<std::pair<std::string, std::string>, Entry> index;
};
ContentState& State() {
    static ContentState state;
    return state;
}
// Accepts relative paths with forward slashes whose parts are neither empty, "." nor "..":
// "art/farm/carrot" passes, while "/art", "art//carrot" and "../art" fail.
bool SafeResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // The bound includes size() to catch a trailing slash: for "art/" start becomes 4, the last
    // part is empty and the path is refused.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}
} // namespace

void Content::Mount(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder))
        throw ContentError(fmt::format("{}: no such content folder", folder.string()));
    ContentState& state = State();
    std::string mountName = folder.filename().string();
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
        if (!item.is_regular_file()) continue;
        // The walk hands out paths that begin with the folder as given: taking that part off needs no look at the
        // disk, where resolving both paths again for every file cost a tenth of a start.
        std::filesystem::path relative = item.path().lexically_relative(folder);
        std::string extension = relative.extension().string();
        if (extension.empty()) continue;
        extension.erase(0, 1);
        // replace_extension() changes relative itself, so the display name below has to add the
        // extension back. "templates/Plot.en.json" becomes resource "templates/Plot.en" with
        // extension "json".
        std::string resource = relative.replace_extension().generic_string();
        state.index[{resource, extension}] = {item.path(),
                                              mountName + "/" + relative.generic_string() + "." + extension};
    }
}

void Content::UnmountAll() {
    State().index.clear();
}

std::optional<std::filesystem::path> Content::Find(std::string_view resourcePath, std::string_view extension) {
    if (!SafeResourcePath(resourcePath)) return std::nullopt;
    auto& index = State().index;
    auto found = index.find({std::string(resourcePath), std::string(extension)});
    if (found == index.end()) return std::nullopt;
    return found->second.file;
}

// An unindexed resource gets a name without a mount, such as "templates/Plot.json", so callers can
// ask before a read that may throw.
std::string Content::DisplayName(std::string_view resourcePath, std::string_view extension) {
    auto& index = State().index;
    auto found = index.find({std::string(resourcePath), std::string(extension)});
    if (found == index.end()) return fmt::format("{}.{}", resourcePath, extension);
    return found->second.display;
}

std::vector<uint8_t> Content::ReadBytes(std::string_view resourcePath, std::string_view extension) {
    auto file = Find(resourcePath, extension);
    if (!file) throw ContentError(fmt::format("There is no {} resource \"{}\"", extension, resourcePath));
    std::ifstream stream(*file, std::ios::binary);
    // The entry only proves that the file was there at mount time, so opening it can still fail.
    if (!stream) throw ContentError(fmt::format("{}: cannot be read", file->string()));
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(stream), {});
}

std::string Content::ReadText(std::string_view resourcePath, std::string_view extension) {
    std::vector<uint8_t> bytes = ReadBytes(resourcePath, extension);
    return std::string(bytes.begin(), bytes.end());
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> found;
    // The map's order by path makes the result sorted. The folder is a plain text prefix: "tables"
    // would also match "tables2/x", so the closing slash matters.
    for (const auto& [key, entry] : State().index)
        if (key.second == extension && std::string_view(key.first).starts_with(folder)) found.push_back(key.first);
    return found;
}

} // namespace engine
