/*
 * Opens the game and user databases at start and decides what becomes of the user file. The launch
 * first waits for the game database to be prepared, then goes by the state of the user file: a
 * missing one is copied from the game database, one that is distrusted or of another schema is
 * moved aside and replaced by a copy, and one with other export data is synced inside a
 * transaction. Each of these paths ends by applying the recoverable data. Both connections are
 * static state shared by all methods, and they are closed before a file is moved, replaced or
 * deleted.
 */
#include "scene/database/BrelNSS.h"

#include "engine/storage/DataFolder.h"
#include "scene/database/DatabaseFiles.h"
#include "scene/database/GorbRecoverableDB.h"
#include "scene/kernel/GameLogger.h"

#include <fmt/format.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <stdexcept>
#include <unordered_set>
#include <vector>

namespace QV::Brel::Core::Database {

namespace {

/// A launch that cannot go on; the text says why.
class LaunchFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Starts counting when it is constructed, so its place in a function decides what is measured. The
// steady clock keeps a change of the system time out of the result.
class Stopwatch {
public:
    long long ElapsedMilliseconds() const {
        // The cast cuts off fractions: 1.9 ms is reported as 1.
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - _start).count();
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

void Log(std::string_view text) {
    GameLogger::Log(BrelNSS::ClassName, text);
}

void LogError(std::string_view text) {
    GameLogger::LogError(BrelNSS::ClassName, text);
}

} // namespace

// Nothing awaits the task here, so the two callbacks are the only way for the caller to learn the
// outcome.
void BrelNSS::LaunchDatabase(OnComplete onComplete, OnFailed onFailed) {
    RunLaunch(std::move(onComplete), std::move(onFailed)).Forget();
}

engine::Task<void> BrelNSS::RunLaunch(OnComplete onComplete, OnFailed onFailed) {
    std::string error;
    try {
        co_await LaunchDatabaseAsync();
    } catch (const std::exception& exception) {
        error = exception.what();
        // An empty `error` means success below, so an exception without text needs this filler;
        // otherwise `onComplete` would be called after a failure.
        if (error.empty()) error = "The databases could not be opened.";
    }
    // The callers' own failures are not the launch's.
    if (error.empty()) {
        if (onComplete) onComplete();
    } else if (onFailed) {
        onFailed(error);
    }
}

engine::Task<void> BrelNSS::LaunchDatabaseAsync() {
    // Has to finish first, because it settles which path GorbGameDB::DBPath() returns, and Launch
    // copies from that path and opens it.
    co_await GorbGameDB::PrepareDatabaseAsync();
    try {
        Launch();
    } catch (const std::exception& exception) {
        LogError(fmt::format("LaunchDatabase failed: {}", exception.what()));
        // Passed on after logging, so that whoever awaits the task, such as RunLaunch, still gets
        // the reason.
        throw;
    }
}

void BrelNSS::Launch() {
    Log("LaunchDatabase started");
    const Stopwatch total;
    const std::string userPath = GorbUserDB::DBPath();
    std::error_code missing;
    if (!std::filesystem::exists(userPath, missing)) {
        try {
            engine::DataFolder::Ensure(std::filesystem::path(userPath).parent_path().string());
            DatabaseFiles::Copy(GorbGameDB::DBPath(), userPath);
        } catch (const std::exception& exception) {
            GameLogger::LogException(exception);
            throw LaunchFailure(fmt::format("The save file {} could not be made: {}", userPath, exception.what()));
        }
        // The copy went by path only; both connections are opened here, and ApplyTo needs
        // `_userDB`.
        OpenOrFail();
        GorbRecoverableDB::ApplyTo(*_userDB);
    } else {
        // Stays empty for each kind of distrusted file, which is what leads all of them into the
        // fresh copy below.
        std::optional<DataVersion> userVersion;
        // Why the file cannot be trusted; such a file is kept aside, never written over.
        std::string distrust;
        if (!DatabaseFiles::LooksLikeDatabase(userPath)) {
            distrust = "is no database";
        } else if (std::optional<std::string> damage = DatabaseFiles::FindDamage(userPath)) {
            // Checked before the opening, which would add what the file lacks.
            distrust = fmt::format("is damaged ({})", *damage);
        } else {
            // Opens the game database as well; the version comparison further down reads from it.
            OpenOrFail();
            try {
                userVersion = _userDB->GetDataVersion();
            } catch (const std::exception& exception) {
                GameLogger::LogException(exception);
                throw LaunchFailure(fmt::format("The save file {} cannot be read: {}", userPath, exception.what()));
            }
            if (!userVersion) distrust = "has no DataVersion";
        }
        if (!distrust.empty()) {
            // Kept for whoever wants to look at it; the game goes on as with an empty save.
            SetAsideOrFail(fmt::format("The user database {}", distrust));
        }
        if (!userVersion) {
            LogError("User database has no DataVersion, reset the data");
            // SetAsideOrFail has closed both connections and moved the file away, so this both
            // creates the new file and opens the connections again.
            CopyOrFail();
            // The fresh copy holds only what the game ships, so the recoverable data has to be
            // applied anew.
            GorbRecoverableDB::ApplyTo(*_userDB);
        } else if (userVersion->DBVersion != GorbGameDB::DBVersion) {
            Log("Reset database since DBVersion changed");
            // A damaged version number reads as another schema too.
            SetAsideOrFail(fmt::format("The user database of version {}", userVersion->DBVersion));
            CopyOrFail();
            GorbRecoverableDB::ApplyTo(*_userDB);
        } else {
            std::optional<DataVersion> gameVersion;
            try {
                gameVersion = _gameDB->GetDataVersion();
            } catch (const std::exception& exception) {
                GameLogger::LogException(exception);
                throw LaunchFailure(fmt::format("The game database cannot be read: {}", exception.what()));
            }
            if (!gameVersion) throw LaunchFailure("The game database has no version.");
            // The schema is the same, so the rows can be merged. Inequality is enough, so going
            // back to an earlier export syncs too; with equal versions the user file stays as it
            // is.
            if (gameVersion->ExportDataVersion != userVersion->ExportDataVersion) Sync(*gameVersion);
        }
    }
    // Reached only by a launch that succeeded, since each failure above leaves by an exception.
    Log(fmt::format("LaunchDatabase completed {0} ms.", total.ElapsedMilliseconds()));
}

void BrelNSS::SetAsideOrFail(std::string_view what) {
    const std::string userPath = GorbUserDB::DBPath();
    std::string aside;
    try {
        // The file must not be held open while it is renamed. Afterwards both connections are
        // null, so a caller has to go on with CopyOrFail before it uses `_userDB`.
        CloseConnections();
        aside = DatabaseFiles::MoveAside(userPath);
    } catch (const std::exception& exception) {
        GameLogger::LogException(exception);
        throw LaunchFailure(fmt::format("{} ({}) cannot be moved aside: {}", what, userPath, exception.what()));
    }
    LogError(fmt::format("{}; it was moved to {}", what, aside));
}

void BrelNSS::OpenOrFail() {
    // A failed attempt leaves both connections closed and does not say which database was at
    // fault.
    if (EnsureDatabaseConnections()) return;
    // Which one, for the message: the failed open itself was logged already.
    if (!GorbGameDB::ConnectAsReadonly())
        throw LaunchFailure(fmt::format("The game database {} cannot be opened.", GorbGameDB::DBPath()));
    throw LaunchFailure(fmt::format("The save file {} cannot be opened.", GorbUserDB::DBPath()));
}

void BrelNSS::CopyOrFail() {
    // The copy catches and logs its own exceptions and reports by its result alone, which is
    // turned back into an exception here to stop the launch.
    if (!CopyDatabaseAndReopenConnection(true))
        throw LaunchFailure("The game database could not be copied to the save file.");
}

// Merges a new game database into the user database. All changes and the new version share one
// transaction, so a failure part way undoes them together; the old file is then set aside and a
// fresh copy takes its place.
void BrelNSS::Sync(const DataVersion& gameVersion) {
    try {
        _userDB->BeginTransaction();
        const Stopwatch watch;
        const int removed = SyncRemovedObjects();
        // The language does not fix the order in which the calls of this sum run, so none of them
        // may come to rely on another having run.
        const int added = SyncAddedObjects() + SyncAddedAreas() + SyncAddedCharacters();
        // Written in the same transaction as the rows: the new version is never stored without the
        // changes it stands for.
        _userDB->UpdateDataVersion(gameVersion);
        Log(fmt::format("Spent {0} ms on database syncing. {1}-- {2}++", watch.ElapsedMilliseconds(), removed, added));
        _userDB->Commit();
    } catch (const std::exception& exception) {
        LogError("Exception caught when sync database");
        GameLogger::LogException(exception);
        // Comes before SetAsideOrFail, which closes the connection that holds the transaction.
        _userDB->Rollback();
        LogError("Sync database failed, copy gameDB to userDB");
        SetAsideOrFail("The user database that did not update");
        CopyOrFail();
    }
    // Serves both outcomes; after a failed sync `_userDB` is already the reopened fresh copy.
    GorbRecoverableDB::ApplyTo(*_userDB);
}

// Walks breadth first from the objects that the game database no longer has. If A is gone and
// holds B, which is still shipped, and C, which is not, B becomes an orphan and its own children
// are not visited, while C is queued in turn. A and C are deleted and the result is 2.
int BrelNSS::SyncRemovedObjects() {
    std::deque<ObjectIDSaveData> queue;
    // Keeps an object that is both a starting row and a child of another removed one from being
    // queued twice.
    std::unordered_set<Guid> seen;
    for (const ObjectIDSaveData& row : _userDB->AllNonUserSpawnedObjects()) {
        if (_gameDB->ObjectExists(row.ObjectID)) continue;
        queue.push_back(row);
        seen.insert(row.ObjectID);
    }
    std::vector<ObjectIDSaveData> deleted;
    while (!queue.empty()) {
        // A copy, since a reference to the front would dangle after the pop.
        const ObjectIDSaveData row = queue.front();
        queue.pop_front();
        deleted.push_back(row);
        std::vector<ObjectIDSaveData> below;
        _userDB->SubObjectIDsOf<ObjectSaveData>(row.ObjectID, below, true);
        for (const ObjectIDSaveData& child : below) {
            // What the game ships survives as an orphan; anything else below a removed object goes with it.
            if (_gameDB->ObjectExists(child.ObjectID))
                _userDB->UpdateOrphan(child.ObjectID);
            else if (seen.insert(child.ObjectID).second)
                queue.push_back(child);
        }
    }
    // Deleting waits for the end of the walk, so that the lookups of children still find the rows
    // in place.
    _userDB->DeleteObjectSaveData(std::span<const ObjectIDSaveData>(deleted));
    return static_cast<int>(deleted.size());
}

// Adds only rows whose id the user database lacks. A row present in both keeps the user's values,
// even where the shipped ones have changed.
int BrelNSS::SyncAddedObjects() {
    int added = 0;
    for (const ObjectSaveData& row : _gameDB->AllObjects())
        if (!_userDB->ObjectExists(row.ObjectID)) added += _userDB->Insert(row);
    return added;
}

// An owner with index 0 in the user database and indexes 0 and 1 in the game database gets only
// index 1.
int BrelNSS::SyncAddedAreas() {
    int added = 0;
    // The user database numbers its rows itself, so an area is known by its owner and index.
    for (const AreaSaveData& row : _gameDB->AllAreas())
        if (!_userDB->FirstOrDefaultArea(row.ObjectID, row.AreaIndex)) added += _userDB->Insert(row);
    return added;
}

// Characters are matched by AnimalType, so one the user already has is left untouched even if its
// shipped data differs.
int BrelNSS::SyncAddedCharacters() {
    int added = 0;
    for (const CharacterData& row : _gameDB->AllCharacters<CharacterData>())
        if (!_userDB->CharacterExists(row.AnimalType)) added += _userDB->Insert(row);
    return added;
}

bool BrelNSS::ResetData(bool reconnect) {
    Log("ResetData");
    return CopyDatabaseAndReopenConnection(reconnect);
}

void BrelNSS::ResetUserSaveDataAndApplyRecoverableData() {
    // A failed reset leaves both connections closed, and there is then nothing to apply the data
    // to.
    if (ResetData(true) && _userDB) GorbRecoverableDB::ApplyTo(*_userDB);
}

// A failed deletion is logged and not reported to the caller. Either way both connections are
// closed, so GameDB() and UserDB() return null until the next opening.
void BrelNSS::DeleteUserSaveData() {
    Log("DeleteUserSaveData");
    CloseConnections();
    try {
        DatabaseFiles::Remove(GorbUserDB::DBPath());
    } catch (const std::exception& exception) {
        LogError("DeleteUserSaveData failed");
        GameLogger::LogException(exception);
    }
}

// May be called repeatedly, as null connections are skipped. Pointers obtained earlier from
// GameDB() or UserDB() dangle afterwards.
void BrelNSS::CloseConnections() {
    if (_gameDB) {
        _gameDB->Close();
        _gameDB.reset();
    }
    if (_userDB) {
        _userDB->Close();
        _userDB.reset();
    }
}

bool BrelNSS::EnsureDatabaseConnections() {
    CloseConnections();
    _gameDB = GorbGameDB::ConnectAsReadonly();
    _userDB = GorbUserDB::Connect();
    if (_gameDB && _userDB) return true;
    // Drops the one that did open, so that callers find either both connections or none.
    CloseConnections();
    return false;
}

bool BrelNSS::CopyDatabaseAndReopenConnection(bool reconnect) {
    Log("CopyDatabaseAndReopenConnection");
    CloseConnections();
    bool reopened = false;
    try {
        Log("Copy GameDB to UserDB...");
        const std::string userPath = GorbUserDB::DBPath();
        engine::DataFolder::Ensure(std::filesystem::path(userPath).parent_path().string());
        DatabaseFiles::Copy(GorbGameDB::DBPath(), userPath);
        if (reconnect) {
            // Thrown to reach the handler below, so a failed reopening ends like a failed copy.
            if (!EnsureDatabaseConnections()) throw std::runtime_error("the databases do not open after the copy");
            reopened = true;
        }
    } catch (const std::exception& exception) {
        LogError("CopyDatabaseAndReopenConnection failed");
        GameLogger::LogException(exception);
        CloseConnections();
        return false;
    }
    Log(fmt::format("CopyDatabaseAndReopenConnection reconnect = {0} success", reopened ? "True" : "False"));
    return true;
}

void BrelNSS::SyncToRecoverDB() {
    if (_userDB) GorbRecoverableDB::SyncFrom(*_userDB);
}

} // namespace QV::Brel::Core::Database
