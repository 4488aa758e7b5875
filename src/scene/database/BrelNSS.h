#pragma once

#include "engine/async/Task.h"
#include "scene/database/GorbGameDB.h"
#include "scene/database/GorbUserDB.h"
#include "scene/saveable/ContentAccessType.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace QV::Brel::Core {
class SaveableObject;
}

namespace QV::Brel::Core::Database {

/// The scene save system: it holds the run's two connections and decides at every start what the user database
/// becomes (a copy of the game database, a fresh copy, or brought up to date with a new game database).
class BrelNSS {
public:
    static constexpr std::string_view ClassName = "BrelNSS";

    using OnComplete = std::function<void()>;
    using OnFailed = std::function<void(const std::string& error)>;

    /// The open game database, read-only; none before the launch and after CloseConnections.
    static GorbGameDB* GameDB() { return _gameDB.get(); }
    /// The open user database, read-write; same lifetime.
    static GorbUserDB* UserDB() { return _userDB.get(); }

    /// Prepares the game database and launches both; calls `onComplete` once both are open. A launch that cannot
    /// go on logs why and calls `onFailed` with the reason instead, never `onComplete`.
    static void LaunchDatabase(OnComplete onComplete = {}, OnFailed onFailed = {});
    /// The launch as a task, which fails with the reason.
    static engine::Task<void> LaunchDatabaseAsync();
    /// Replaces the user file by a copy of the game database; with `reconnect` both connections are open again
    /// afterwards, else both stay closed. False when the copy or the reopening failed.
    static bool ResetData(bool reconnect);
    /// ResetData(true), then the kept looks of the custom characters.
    static void ResetUserSaveDataAndApplyRecoverableData();
    /// Closes both connections and deletes the user file; the next start makes a new one.
    static void DeleteUserSaveData();
    static void CloseConnections();
    /// Opens the game database read-only and the user database read-write, closing those held before; false, with
    /// both closed, when either does not open.
    static bool EnsureDatabaseConnections();
    /// Copies the game database over the user file, through a temporary file, and reopens both connections when
    /// `reconnect`; false when it failed, which leaves both closed.
    static bool CopyDatabaseAndReopenConnection(bool reconnect);
    /// Keeps the custom characters' looks of the user database in the recoverable file.
    static void SyncToRecoverDB();

    // Objects that enter a scene after it was initialised (written beside the saveable objects).
    /// Marks a new object as the player's, so the next save writes it as a spawned row, then post-initialises it.
    static void SetupUserSpawnedObject(SaveableObject& saveableObject, int defaultLocationId,
                                       ContentAccessType contentAccessType);
    /// Runs the post-initialisers of the object's saved sub-tree by their marks, lowest first; one that fails does
    /// not stop the others.
    static void PostInitialize(SaveableObject& saveableObject);

private:
    static engine::Task<void> RunLaunch(OnComplete onComplete, OnFailed onFailed);
    // Throws LaunchFailure with a reason fit for the player's message.
    static void Launch();
    // Moves the user file aside, to be kept rather than written over, and logs `what` with where it went; throws
    // LaunchFailure when it cannot be moved.
    static void SetAsideOrFail(std::string_view what);
    static void OpenOrFail();
    static void CopyOrFail();
    static void Sync(const DataVersion& gameVersion);
    static int SyncRemovedObjects();
    static int SyncAddedObjects();
    static int SyncAddedAreas();
    static int SyncAddedCharacters();

    static inline std::unique_ptr<GorbGameDB> _gameDB;
    static inline std::unique_ptr<GorbUserDB> _userDB;
};

} // namespace QV::Brel::Core::Database
