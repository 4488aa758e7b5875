#include <system_error>

#include "engine/host/EngineServices.h"

#ifndef GORB_CONTENT_FOLDERS
#define GORB_CONTENT_FOLDERS ""
#endif
#ifndef GORB_BUILD_FOLDER
#define GORB_BUILD_FOLDER ""
#endif

namespace engine {

namespace {

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

// An installed game keeps its content beside its program, under ../share/gorb.
std::vector<std::filesystem::path> InstalledContentFolders(const std::filesystem::path& programFolder) {
    std::error_code error;
    const std::filesystem::path share = programFolder.parent_path() / "share" / "gorb";
    if (!std::filesystem::is_directory(share / "content", error)) return {};
    return {share / "content", share / "rendered", share / "export"};
}

// A program run from the build folder reads the source tree; one copied elsewhere does not, so that an install
// missing its content says so rather than reading a tree that may since have changed or gone.
bool InBuildFolder(const std::filesystem::path& programFolder) {
    std::error_code error;
    return std::string_view(GORB_BUILD_FOLDER).empty() ||
           std::filesystem::equivalent(programFolder, GORB_BUILD_FOLDER, error);
}

} // namespace

std::vector<std::filesystem::path> ServicesSettings::BuiltContentFolders() {
    const std::filesystem::path programFolder = ProgramFolder();
    if (auto installed = InstalledContentFolders(programFolder); !installed.empty()) return installed;
    if (!InBuildFolder(programFolder)) return {};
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
