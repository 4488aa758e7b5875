/*
 * Replaces whatever content is mounted with the shipped content and a test's fixture folders. Both
 * mounting functions clear the mounts first, so an earlier test's fixtures cannot linger, and
 * install the loaders last.
 */
#include "support/GameContent.h"

#include <filesystem>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioAssets.h"
#include "support/SourceFolder.h"

namespace test {

// Linux links /proc/self/exe to the running program, so the working folder does not matter.
std::string RenderedContent() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content").string();
}

void MountShippedContent(std::initializer_list<std::string> fixtures) {
    engine::Content::UnmountAll();
    engine::Content::Mount(SourceFolder() + "/content");
    for (const std::string& fixture : fixtures)
        engine::Content::Mount(SourceFolder() + fixture);
    engine::InstallContentLayer();
}

void MountGameContent(std::initializer_list<std::string> fixtures) {
    engine::Content::UnmountAll();
    engine::Content::Mount(SourceFolder() + "/content");
    engine::Content::Mount(RenderedContent());
    for (const std::string& fixture : fixtures)
        engine::Content::Mount(SourceFolder() + fixture);
    engine::InstallContentLayer();
    engine::InstallAudioAssets();
}

} // namespace test
