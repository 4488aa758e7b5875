/*
 * Keeps one lazily opened preferences object, which every call reaches through Store().
 */
#include "shell/base/StoredPrefs.h"

#include <filesystem>
#include <memory>

#include "engine/storage/DataFolder.h"
#include "framework/kernel/PersistentData.h"

namespace JX::Shell {

namespace {
std::unique_ptr<engine::Preferences>& Current() {
    static std::unique_ptr<engine::Preferences> store;
    return store;
}
} // namespace

engine::Preferences& StoredPrefs::Store() {
    std::unique_ptr<engine::Preferences>& store = Current();
    if (!store) {
        // The folder is looked up at opening time, so a changed data folder takes effect only
        // after Reopen.
        std::string folder = engine::DataFolder::Ensure(FromBrel::Utils::PersistentData::Folder());
        store = std::make_unique<engine::Preferences>((std::filesystem::path(folder) / FileName).string());
    }
    return *store;
}

void StoredPrefs::Reopen() {
    // Destroys the object, so references obtained earlier from Store() dangle.
    Current().reset();
}

bool StoredPrefs::Save() {
    return Store().Save();
}

} // namespace JX::Shell
