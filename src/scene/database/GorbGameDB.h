#pragma once

#include "engine/async/Task.h"
#include "scene/database/BrelDB.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace QV::Brel::Core::Database {

/// The game database shipped with the game: the first state of every scene, opened read-only while the game runs.
/// Where the shipped file cannot be opened in place, it is first copied into the data folder, with a tag file that
/// names the build the copy came from.
class GorbGameDB : public BrelDB {
public:
    static constexpr std::string_view ClassName = "GorbGameDB";
    static constexpr std::string_view DBName = "GorbGameDB";
    // The schema version that the launch requires of both databases.
    static constexpr int DBVersion = 1;

    using OnComplete = std::function<void()>;
    using OnFailed = std::function<void(const std::string& error)>;

    void GetConnectionParameters(std::string& path, int& openFlags) override;
    // Read-only while the game plays; outside play (the export) read-write, made when missing.
    static std::unique_ptr<GorbGameDB> Connect();
    static std::unique_ptr<GorbGameDB> ConnectAsReadonly();

    /// The file the game database is opened from: the shipped one, or its copy once that is in place.
    static std::string DBPath();
    static std::string StreamingDBPath();
    static std::string PersistentDBPath();
    static std::string PersistentDBTagFilePath();
    /// The folder the game ships its files in; by default the last content folder of the build that holds the
    /// database. Setting it also points DBPath back at it.
    static std::string StreamingAssetsFolder();
    static void SetStreamingAssetsFolder(std::string folder);
    /// The build's bundle version code, which tags the copy.
    static const std::string& BundleVersionCode();
    static void SetBundleVersionCode(std::string code);
    /// Whether the shipped file is copied into the data folder before use, as the store platforms need; the app sets
    /// it from the build configuration. Never inside the editor.
    static inline bool CopiesShippedFile = true;

    /// Makes the game database file usable, then calls `onComplete` once; when it cannot, logs why and calls
    /// `onFailed` instead. With the copy up to date, or without copying, this happens inside the call; a new copy
    /// reads the shipped file in a later frame.
    static void PrepareDatabase(OnComplete onComplete, OnFailed onFailed = {});
    /// PrepareDatabase as a task, which fails with the error.
    static engine::Task<void> PrepareDatabaseAsync();
    static bool IsPersistentDBTagDirty();
    static void WritePersistentDBTag();

    // What the export of the scenes writes; nothing calls these while the game runs.
    using BrelDBBase::Insert;
    using BrelDBBase::InsertOrReplace;
    /// A character type is exported once: again from its own location it replaces the row, from another it is
    /// logged and left out.
    void Insert(const CharacterData& characterData, int locationID);
    /// The area row with the same owner and index keeps its number and takes the new values; a new one is numbered.
    /// The row passed in receives the number.
    void InsertOrReplace(AreaSaveData& areaSaveData);
    void InsertOrReplace(const AreaSaveData& areaSaveData);
    /// Stamps the database with this schema and the export time.
    void RenewDataVersion();

private:
    static void HandleShippedFileRead(bool succeeded, std::string_view error, std::string_view bytes);
    static void Finish(bool succeeded, const std::string& error);

    static inline std::optional<std::string> _dbPath;
    static inline std::optional<std::string> _streamingAssetsFolder;
    static inline std::optional<std::string> _bundleVersionCode;
    static inline OnComplete _onComplete;
    static inline OnFailed _onFailed;
};

} // namespace QV::Brel::Core::Database
