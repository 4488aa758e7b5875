#include "scene/root/LocalSceneManager.h"

#include <fmt/format.h>

#include "engine/storage/DatabaseError.h"
#include "scene/database/BrelNSS.h"
#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core {

using Database::BrelNSS;

void LocalSceneManager::NSSLoadLocalData() {
    _nssIsLoading = true;
    Database::GorbUserDB* userDB = BrelNSS::UserDB();
    try {
        if (!userDB) throw std::runtime_error("the user database is not open");
        userDB->BeginTransaction();
        bool loaded = false;
        try {
            loaded = true;
        } catch (const std::exception& error) {
            GameLogger::LogError(ClassName, "Exception caught when loading local save data");
            GameLogger::LogException(error, this);
        }
        _nssIsLoading = false;
        if (!loaded) {
            userDB->Rollback();
            return;
        }
        try {
            userDB->Commit();
        } catch (...) {
            // Left open, the transaction would take every later save with it.
            userDB->Rollback();
            throw;
        }
    } catch (const engine::DatabaseError& error) {
        _nssIsLoading = false;
        GameLogger::LogError(ClassName, "NSSLoadLocalData, SQLiteException caught");
        GameLogger::LogException(error, this);
    } catch (const std::exception& error) {
        _nssIsLoading = false;
        GameLogger::LogError(ClassName, "NSSLoadLocalData, exception caught");
        GameLogger::LogException(error, this);
    }
}

void LocalSceneManager::NSSSaveLocalData() {
    Database::GorbUserDB* userDB = BrelNSS::UserDB();
    if (!userDB || !userDB->IsConnected()) return;
    bool begun = false;
    try {
        userDB->BeginTransaction();
        begun = true;
        userDB->Commit();
    } catch (const std::exception& error) {
        GameLogger::LogError(ClassName, "Exception caught when save local data");
        GameLogger::LogException(error, this);
        // A failed begin leaves nothing to roll back; a failed commit leaves the transaction open.
        if (begun) userDB->Rollback();
    }
    BrelNSS::SyncToRecoverDB();
}

} // namespace QV::Brel::Core
