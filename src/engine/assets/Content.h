#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The content index: resource paths ("templates/Plot", "art/farm/carrot") to files in the mounted folders.
/// Paths resolve only through the index, never as file paths, since some come from saves.
namespace Content {
// Adds a folder; later mounts win over earlier ones for the same path and extension.
void Mount(const std::filesystem::path& folder);
void UnmountAll();
// The file of a resource path with one of the extensions ("json", "svg"); none when the index has no such file.
std::optional<std::filesystem::path> Find(std::string_view resourcePath, std::string_view extension);
// Reads a file's text; throws ContentError naming the resource when it is missing.
std::string ReadText(std::string_view resourcePath, std::string_view extension);
std::vector<uint8_t> ReadBytes(std::string_view resourcePath, std::string_view extension);
// Resource paths under a folder ("tables/"), with a given extension, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);
// What error messages call a resource: its file relative to its mount, "content/templates/Plot.json".
std::string DisplayName(std::string_view resourcePath, std::string_view extension);
} // namespace Content

} // namespace engine
