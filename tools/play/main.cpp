// The driver: plays the game offscreen from a script on a stepped clock.

#include <filesystem>
#include <iostream>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Scene.h"
#include "play/Program.h"

#ifndef GORB_CONTENT_FOLDERS
#define GORB_CONTENT_FOLDERS ""
#endif

namespace {

// The game's own start, as the game program makes it: content, then the first scene.
void StartGame(const std::string& /*dataFolder*/) {
    static bool installed = false;
    if (!installed) {
        std::string folders = GORB_CONTENT_FOLDERS;
        size_t start = 0;
        while (start < folders.size()) {
            size_t end = folders.find('|', start);
            std::string folder = folders.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (std::filesystem::is_directory(folder)) engine::Content::Mount(folder);
            if (end == std::string::npos) break;
            start = end + 1;
        }
        engine::InstallContentLayer();
        installed = true;
    }
    engine::SceneManager::Load("scenes/Showcase");
}

} // namespace

int main(int argc, char** argv) {
    return play::RunProgram(argc, argv, StartGame, std::cout, std::cerr);
}
