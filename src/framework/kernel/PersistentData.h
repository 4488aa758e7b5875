#pragma once

#include <string>

namespace JX::FromBrel::Utils {

/// The writable folder of the game that survives restarts. The app sets it from its options; until then it is the
/// engine's default data folder.
class PersistentData {
public:
    // Throws StorageError when no folder was set and no default can be found.
    static std::string Folder();
    static void SetFolder(std::string folder);

private:
    static inline std::string _folder;
};

} // namespace JX::FromBrel::Utils
