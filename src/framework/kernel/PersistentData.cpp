/*
 * Caches the folder at first read; setting an empty one makes the next read take the default
 * again.
 */
#include "framework/kernel/PersistentData.h"

#include "engine/storage/DataFolder.h"

namespace JX::FromBrel::Utils {

std::string PersistentData::Folder() {
    if (_folder.empty()) _folder = engine::DataFolder::Default();
    return _folder;
}

void PersistentData::SetFolder(std::string folder) {
    _folder = std::move(folder);
}

} // namespace JX::FromBrel::Utils
