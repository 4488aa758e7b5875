/*
 * Deletes one module's stored record and flushes the preferences at once.
 */
#include "shell/base/StoredPrefSaveHelper.h"

namespace JX::Shell {

void StoredPrefSaveHelper::CleanModuleData(std::string_view moduleKey) {
    StoredPrefs::Store().DeleteKey(moduleKey);
    StoredPrefs::Save();
}

} // namespace JX::Shell
