/*
 * Finds, prepares and opens the game database, and writes its rows with rules for duplicates.
 * Preparation settles the path that DBPath() returns: where the shipped file is to be copied, it
 * is read through a file address, written to the persistent folder and tagged with the bundle
 * version code. Later starts reuse that copy while the tag matches. The path, the folder, the
 * version code and the waiting callbacks are static, so connections should be opened only after
 * the preparation has ended.
 */
#include "scene/database/GorbGameDB.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Runtime.h"
#include "engine/host/EngineServices.h"
#include "engine/net/Network.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "framework/kernel/PersistentData.h"
#include "scene/database/DatabaseFiles.h"
#include "scene/ids/AnimalType.h"
#include "scene/ids/ItemTypeHelper.h"
#include "scene/kernel/GameLogger.h"

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>

#ifndef GORB_BUNDLE_VERSION_CODE
// Used when the build defines no code. It is text because it is compared with the content of the
// tag file.
#define GORB_BUNDLE_VERSION_CODE "1"
#endif

namespace QV::Brel::Core::Database {

namespace {

std::string FileName() {
    return std::string(GorbGameDB::DBName) + std::string(BrelDBBase::DBExt);
}

// A file address for a path: every byte but the unreserved ones and '/' is percent-encoded.
std::string FileUrl(const std::string& path) {
    std::string url = "file://";
    // Taken as unsigned bytes, since isalnum is undefined for negative values. A space becomes
    // %20, and a two-byte character becomes two escapes.
    for (const unsigned char c : std::filesystem::absolute(path).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~')
            url += static_cast<char>(c);
        else
            url += fmt::format("%{:02X}", c);
    }
    return url;
}

std::string AnimalName(AnimalType type) {
    for (const auto& entry : Describe(AnimalType{}))
        if (entry.value == type) return entry.name;
    // A value without a description is shown as its number, so a log line can still be written.
    return std::to_string(static_cast<int>(type));
}

} // namespace

void GorbGameDB::GetConnectionParameters(std::string& path, int& openFlags) {
    path = DBPath();
    // While playing, the file is only read. Otherwise it may be created, which needs its folder to
    // exist first.
    if (engine::Application::IsPlaying()) {
        openFlags = ReadOnly;
        return;
    }
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) engine::DataFolder::Ensure(folder.string());
    openFlags = ReadWrite | Create;
}

std::unique_ptr<GorbGameDB> GorbGameDB::Connect() {
    return BrelDBBase::Connect<GorbGameDB>(false);
}

std::unique_ptr<GorbGameDB> GorbGameDB::ConnectAsReadonly() {
    return BrelDBBase::Connect<GorbGameDB>(true);
}

std::string GorbGameDB::DBPath() {
    // Before a copy has been prepared, and where none is needed, this is the shipped file itself.
    return _dbPath ? *_dbPath : StreamingDBPath();
}

std::string GorbGameDB::StreamingDBPath() {
    return (std::filesystem::path(StreamingAssetsFolder()) / FileName()).string();
}

std::string GorbGameDB::PersistentDBPath() {
    return (std::filesystem::path(JX::FromBrel::Utils::PersistentData::Folder()) / FileName()).string();
}

std::string GorbGameDB::PersistentDBTagFilePath() {
    return PersistentDBPath() + ".tag";
}

std::string GorbGameDB::StreamingAssetsFolder() {
    if (_streamingAssetsFolder) return *_streamingAssetsFolder;
    // A later content folder wins, as it does for resources.
    const auto folders = engine::ServicesSettings::BuiltContentFolders();
    // Searched from the back: if both A and B, in this order, contain the file, B is returned. If
    // none does, the last folder is still returned, so a later error can name a path.
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
        std::error_code error;
        if (std::filesystem::exists(*folder / FileName(), error)) return folder->string();
    }
    return folders.empty() ? std::string("content") : folders.back().string();
}

void GorbGameDB::SetStreamingAssetsFolder(std::string folder) {
    _streamingAssetsFolder = std::move(folder);
    // Forgets a copy prepared from the previous folder, so DBPath() follows the new one until the
    // next preparation.
    _dbPath.reset();
}

const std::string& GorbGameDB::BundleVersionCode() {
    // Filled on first use, so a code set earlier through SetBundleVersionCode takes precedence.
    if (!_bundleVersionCode) _bundleVersionCode = GORB_BUNDLE_VERSION_CODE;
    return *_bundleVersionCode;
}

void GorbGameDB::SetBundleVersionCode(std::string code) {
    _bundleVersionCode = std::move(code);
}

void GorbGameDB::PrepareDatabase(OnComplete onComplete, OnFailed onFailed) {
    GameLogger::Log(ClassName, "Prepare database");
    // Kept in fields because the answer may come after this method has returned. They hold one
    // pair, so a preparation has to end before the next one starts.
    _onComplete = std::move(onComplete);
    _onFailed = std::move(onFailed);
    if (!engine::Application::IsEditor() && CopiesShippedFile) {
        std::error_code error;
        // Either reason is enough: a copy tagged "1" is replaced when the code is "2", and so is
        // one that was deleted while its tag remained.
        if (IsPersistentDBTagDirty() || !std::filesystem::exists(PersistentDBPath(), error)) {
            engine::HttpRequest request{.Url = FileUrl(StreamingDBPath())};
            engine::Network::Main().Http.Send(std::move(request), [](const engine::HttpResponse& response) {
                HandleShippedFileRead(response.Succeeded(), response.Error, response.Body);
            });
            // HandleShippedFileRead calls Finish on this path; going on would report success
            // before the file is there.
            return;
        }
        _dbPath = PersistentDBPath();
    }
    Finish(true, {});
}

void GorbGameDB::HandleShippedFileRead(bool succeeded, std::string_view error, std::string_view bytes) {
    if (!succeeded) {
        GameLogger::LogError(ClassName, "Download DB failed");
        Finish(false, fmt::format("The game database {} could not be read: {}", StreamingDBPath(), error));
        return;
    }
    try {
        const std::filesystem::path target(PersistentDBPath());
        engine::DataFolder::Ensure(target.parent_path().string());
        DatabaseFiles::Write(target.string(), {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        // Written only after the database. If the write fails, the tag does not name the new code,
        // and the next start copies again.
        WritePersistentDBTag();
        GameLogger::Log(ClassName, "Database prepared");
    } catch (const std::exception& exception) {
        GameLogger::LogError(ClassName, "DB downloaded but error happened on caching");
        GameLogger::LogException(exception);
        Finish(false,
               fmt::format("The game database could not be copied to {}: {}", PersistentDBPath(), exception.what()));
        return;
    }
    _dbPath = PersistentDBPath();
    // Outside the try block, so an exception from the caller's callback is not taken for a failed
    // copy and Finish is not called a second time.
    Finish(true, {});
}

void GorbGameDB::Finish(bool succeeded, const std::string& error) {
    // Cleared before the call, which may prepare again.
    OnComplete onComplete = std::exchange(_onComplete, {});
    // Both are taken out though at most one is called, so nothing is left to fire for a later
    // preparation.
    OnFailed onFailed = std::exchange(_onFailed, {});
    if (succeeded) {
        if (onComplete) onComplete();
    } else if (onFailed) {
        onFailed(error);
    }
}

// Turns the callbacks into a task. When no copy is needed, the callback runs before
// PrepareDatabase returns, and the task is already complete when it is awaited.
engine::Task<void> GorbGameDB::PrepareDatabaseAsync() {
    engine::TaskCompletionSource<void> prepared;
    PrepareDatabase([prepared] { prepared.SetResult(); },
                    [prepared](const std::string& error) { prepared.SetException(std::runtime_error(error)); });
    co_await prepared.GetTask();
}

bool GorbGameDB::IsPersistentDBTagDirty() {
    try {
        const std::optional<std::string> tag = engine::AtomicFile::Read(PersistentDBTagFilePath());
        // A missing tag and one with another code both call for a new copy.
        return !tag || *tag != BundleVersionCode();
    } catch (const std::exception&) {
        // A tag that cannot be read vouches for nothing.
        return true;
    }
}

void GorbGameDB::WritePersistentDBTag() {
    const std::filesystem::path tag(PersistentDBTagFilePath());
    engine::DataFolder::Ensure(tag.parent_path().string());
    // Writes the bare code without a line break, since the whole content is compared.
    engine::AtomicFile::Write(tag.string(), std::string_view(BundleVersionCode()));
}

// Keeps one row for each AnimalType. If the stored character's object is at location 3, a call
// with 3 replaces the row, while a call with 5 is logged and changes nothing. A stored character
// whose object has no save data is also left alone, as its location is unknown.
void GorbGameDB::Insert(const CharacterData& characterData, int locationID) {
    const std::optional<CharacterData> existing = Find<CharacterData>(static_cast<int>(characterData.AnimalType));
    if (!existing) {
        BrelDBBase::Insert(characterData);
        return;
    }
    const std::optional<ObjectSaveData> holder = FirstOrDefaultObject(existing->ObjectID);
    if (!holder) {
        GameLogger::LogError(ClassName,
                             fmt::format("Character {0} has ObjectID {1} but no save data",
                                         AnimalName(characterData.AnimalType), existing->ObjectID.ToString()));
        return;
    }
    if (holder->LocationID == locationID) {
        BrelDBBase::InsertOrReplace(characterData);
        return;
    }
    GameLogger::LogError(
        ClassName, fmt::format("Animal {0} already exported in scene {1}/{2}. ", AnimalName(characterData.AnimalType),
                               ItemTypeHelper::GetSceneName(holder->LocationID).value_or(""), holder->LocationID) +
                       fmt::format("ObjectGuid = {0}", characterData.ObjectID.ToString()));
}

void GorbGameDB::InsertOrReplace(AreaSaveData& areaSaveData) {
    const std::optional<AreaSaveData> existing = FirstOrDefaultArea(areaSaveData.ObjectID, areaSaveData.AreaIndex);
    if (!existing) {
        BrelDBBase::Insert(areaSaveData);
        return;
    }
    // Takes over the stored row's ID so that the update hits that row. The caller's object is
    // changed by this.
    areaSaveData.ID = existing->ID;
    BrelDBBase::Update(areaSaveData);
}

void GorbGameDB::InsertOrReplace(const AreaSaveData& areaSaveData) {
    // The copy takes the ID change in the caller's place. Being non-const, it also selects the
    // other overload; passing the parameter on would call this one again.
    AreaSaveData copy = areaSaveData;
    InsertOrReplace(copy);
}

void GorbGameDB::RenewDataVersion() {
    // At launch, a user file whose DBVersion differs from this constant is replaced, while one
    // that differs only in the export version is synced.
    BrelDBBase::InsertOrReplace(DataVersion(DBVersion, GetDataVersionFromTime()));
}

} // namespace QV::Brel::Core::Database
