#include <system_error>

#include "engine/host/EngineServices.h"

#ifndef GORB_CONTENT_FOLDERS
#define GORB_CONTENT_FOLDERS ""
#endif

namespace engine {

namespace {

// An installed game keeps its content beside its program, under ../share/gorb; a built one reads the source tree.
std::vector<std::filesystem::path> InstalledContentFolders() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    const std::filesystem::path share = program.parent_path().parent_path() / "share" / "gorb";
    if (!std::filesystem::is_directory(share / "content", error)) return {};
    return {share / "content", share / "rendered", share / "export"};
}

} // namespace

std::vector<std::filesystem::path> ServicesSettings::BuiltContentFolders() {
    if (auto installed = InstalledContentFolders(); !installed.empty()) return installed;
    // The build writes "content|build/content|build/export" here.
    std::string_view folders = GORB_CONTENT_FOLDERS;
    std::vector<std::filesystem::path> out;
    while (!folders.empty()) {
        size_t end = folders.find('|');
        if (end != 0) out.emplace_back(folders.substr(0, end));
        if (end == std::string_view::npos) break;
        folders.remove_prefix(end + 1);
    }
    return out;
}

} // namespace engine
