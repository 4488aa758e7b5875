#include "engine/host/EngineServices.h"

#ifndef GORB_CONTENT_FOLDERS
#define GORB_CONTENT_FOLDERS ""
#endif

namespace engine {

std::vector<std::filesystem::path> ServicesSettings::BuiltContentFolders() {
    // The build writes "content|build/content" here.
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
