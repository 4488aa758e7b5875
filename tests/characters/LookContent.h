#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "characters/database/AvatarVisualDatabase.h"
#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/kernel/ResourceManager.h"

namespace test {

/// A content folder of its own for one test: the files it writes, mounted alone, and the visual database read from
/// it. Logged errors are kept for the test to read.
class LookContent {
public:
    LookContent() {
        engine::Runtime::Reset();
        _folder = std::filesystem::temp_directory_path() /
                  ("look-content-" + std::to_string(::getpid()) + "-" + std::to_string(_next++));
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        // A picture every definition may name.
        Write(
            "art/dot.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><circle cx="5" cy="5" r="4" fill="#ff0000"/></svg>)");
        _listener = engine::Log::AddListener([this](const engine::LogMessage& m) {
            if (m.level == engine::LogLevel::Error) Errors.emplace_back(m.text);
        });
        engine::Log::SetEcho(false, false);
    }
    ~LookContent() {
        QV::Brel::Core::Avatar::AvatarVisualDatabase::DestroySingleton();
        QVFramework::Common::AssetDataObject::ResourceManager::ClearLoadedAssets();
        engine::Log::RemoveListener(_listener);
        engine::Log::SetEcho(false, true);
        engine::Content::UnmountAll();
        engine::Runtime::Reset();
        std::filesystem::remove_all(_folder);
    }

    void Write(const std::string& path, const std::string& text) {
        std::filesystem::path file = _folder / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // A definition at tables/Avatar/<kind>/<name>, of class `type` (short name), with more fields as JSON members.
    std::string Definition(const std::string& kind, const std::string& name, const std::string& type,
                           const std::string& fields = "") {
        std::string path = "tables/Avatar/" + kind + "/" + name;
        Write(path + ".json",
              "{ \"type\": \"QV::Brel::Core::Avatar::" + type + "\"" + (fields.empty() ? "" : ", " + fields) + " }");
        return path;
    }
    // Mounts the folder and reads the database from the members given.
    QV::Brel::Core::Avatar::AvatarVisualDatabase& Database(const std::string& members) {
        Write("tables/AvatarVisualDatabase.json", "{ " + members + " }");
        Mount();
        return QV::Brel::Core::Avatar::AvatarVisualDatabase::Instance();
    }
    void Mount() {
        engine::Content::UnmountAll();
        engine::Content::Mount(_folder);
        engine::InstallContentLayer();
        QV::Brel::Core::Avatar::AvatarVisualDatabase::DestroySingleton();
    }

    std::vector<std::string> Errors;

private:
    static inline int _next = 0;
    std::filesystem::path _folder;
    int _listener = 0;
};

} // namespace test
