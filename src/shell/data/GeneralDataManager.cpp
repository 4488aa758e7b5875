/*
 * Loads the player's record into Data from a default, the local row or cloud items, and writes it
 * back to the user database and, when allowed, to the cloud. LoadData must have filled Data before
 * a save, which otherwise writes no record. SaveAllData puts the scene's rows and the record into
 * one transaction when the database is connected; SaveDataInternal stamps and stores the record
 * and then starts the push. The GeneralDataLinks hooks are looked up at each use, and an empty one
 * falls back to the backend, the device clock or nothing.
 */
#include "shell/data/GeneralDataManager.h"

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/reflect/Json.h"
#include "engine/services/GameServices.h"
#include "framework/helpers/DateTimeExtension.h"
#include "framework/helpers/DeepCloneExtension.h"
#include "framework/helpers/TaskExtensions.h"
#include "framework/kernel/Lg.h"
#include "scene/app/ApplicationTracker.h"
#include "scene/database/BrelNSS.h"
#include "scene/root/LocalSceneManager.h"
#include "shell/data/DeviceUtcClock.h"
#include "shell/data/GeneralDataLinks.h"
#include "shell/data/GeneralSaveDataRow.h"

namespace JX::Data {

using JX::FromBrel::Utils::Lg;
using QV::Brel::Core::SavePoint;
using QV::Brel::Core::Database::BrelNSS;
using QV::Brel::Core::Database::GeneralDBSaveData;
using QV::Brel::Core::Database::GorbUserDB;
namespace services = engine::services;

namespace {

// Empty both for an unopened database and for a missing row; callers cannot tell the two apart
// from the result.
std::optional<GeneralDBSaveData> ReadLocalRow() {
    GorbUserDB* db = BrelNSS::UserDB();
    if (!db) return std::nullopt;
    return db->GetGeneralDBSaveData(GeneralSaveDataRow::UserDataType);
}

void SetSynced(bool synced) {
    if (const auto& set = GeneralDataLinks::Current().SetHasSyncedCloudData) set(synced);
}

bool Synced() {
    const auto& get = GeneralDataLinks::Current().HasSyncedCloudData;
    return get && get();
}

engine::DateTime GameUtcNow() {
    const auto& now = GeneralDataLinks::Current().UtcNow;
    return now ? now() : DeviceUtcNow();
}

// The map is taken by value so that the coroutine owns it across the wait. A failure is logged
// here and thrown on, so a caller that waits sees it too.
engine::Task<void> PushToBackend(GeneralDataLinks::Values values) {
    try {
        co_await services::GameServices::Cloud().Save(std::move(values));
    } catch (const std::exception& error) {
        Lg::LogException(error);
        throw;
    }
}

engine::Task<GeneralDataLinks::Values> LoadFromBackend(std::set<std::string> keys) {
    try {
        co_return co_await services::GameServices::Cloud().Load(std::move(keys));
    } catch (const std::exception& error) {
        Lg::LogException(error);
        throw;
    }
}

} // namespace

void GeneralDataManager::LoadData() {
    // Without this check a closed database would look like a missing row, and an existing player
    // would be handed a new record.
    if (!BrelNSS::UserDB())
        throw GeneralSaveDataError(fmt::format("{}: the user database is not open", GorbUserDB::DBPath()));
    std::optional<GeneralDBSaveData> row = ReadLocalRow();
    if (row)
        LoadData(LoadState::DailyLogin, row, {});
    else
        LoadData(LoadState::NewUser, std::nullopt, {});
}

void GeneralDataManager::LoadData(LoadState state, const std::optional<GeneralDBSaveData>& localDB,
                                  const CloudItems& cloudData) {
    const char* name = engine::EnumToName(state);
    const std::string stateName = name ? name : std::to_string(static_cast<int>(state));
    switch (state) {
    case LoadState::NewUser:
        Lg::Log(fmt::format("User: {0}! DataFrom: NewGenerated", stateName));
        Data = GetDefaultStartUserData();
        // Whatever was in sync before belongs to another record: this one must not go over the cloud copy.
        SetSynced(false);
        break;
    case LoadState::DailyLogin: {
        Lg::Log(fmt::format("User: {0}! DataFrom: LocalDB ", stateName));
        if (!localDB) throw GeneralSaveDataError(fmt::format("{}: no player record to load", GorbUserDB::DBPath()));
        // Read throws on a row it cannot turn into a record; Data is assigned only after it, so
        // the record in memory survives that.
        GeneralSaveData record = GeneralSaveDataRow::Read(*localDB);
        Data = std::move(record);
        break;
    }
    case LoadState::PreviousUserNewInstalled:
        Lg::Log(fmt::format("User: {0}! DataFrom: Cloud", stateName));
        Data = DataDicConverter::CloudDictToObject<GeneralSaveData>(cloudData);
        break;
    case LoadState::ForceLoadCloudDB:
        Lg::Log(fmt::format("User: {0}! DataFrom: Cloud", stateName));
        Data = DataDicConverter::CloudDictToObject<GeneralSaveData>(cloudData);
        TryPatchNotificationDataFromLocalDB();
        break;
    default: Lg::LogError(fmt::format("User: {0}! No source for this state; the record is left as it was", stateName));
    }
    HadDataLoaded = true;
}

void GeneralDataManager::LoadAndApplyCloudData(const CloudItems& cachedCloudData) {
    LoadData(LoadState::PreviousUserNewInstalled, std::nullopt, cachedCloudData);
    // Raised only after the load, so that an exception there leaves the flag as it was.
    SetSynced(true);
}

GeneralSaveData GeneralDataManager::GetDefaultStartUserData() {
    GeneralSaveData record;
    record.Coins = StartingCoins;
    record.UserShopData = UserShopData();
    UserInventoryPackData inventory;
    if (const auto& starting = GeneralDataLinks::Current().StartingInventory) {
        DefaultInventory lists = starting();
        inventory.SeedData = std::move(lists.SeedData);
        inventory.InventoryData = std::move(lists.InventoryData);
    }
    // Through the JSON form, as every deep copy: the device-only fields start at their defaults.
    record.UserInventoryPackData = QVCommon::DeepCloneExtension::DeepClone(inventory);
    return record;
}

// Not a coroutine: the load starts at the call itself, and only its task is passed on with the
// time limit. The keys come from the record's description, so the cloud is asked for just the
// fields that a load can read back.
engine::Task<CloudItems> GeneralDataManager::TryLoadCloudData(int timeoutMs) {
    std::set<std::string> keys = DataDicConverter::GetCloudSaveKeys<GeneralSaveData>();
    const auto& load = GeneralDataLinks::Current().LoadFromCloud;
    engine::Task<CloudItems> task = load ? load(std::move(keys)) : LoadFromBackend(std::move(keys));
    return HubServices::HubServicesImp::TaskExtensions::AwaitWithTimeout(task, timeoutMs);
}

// Copies IsNew and LastGetTime from the local row's inventory into the cloud record's items with
// the same ID; an item the local row lacks keeps the values it was loaded with.
void GeneralDataManager::TryPatchNotificationDataFromLocalDB() {
    if (!Data) return;
    std::optional<GeneralDBSaveData> row = ReadLocalRow();
    if (!row) return;
    GeneralSaveData local;
    try {
        local = GeneralSaveDataRow::Read(*row);
    } catch (const GeneralSaveDataError& error) {
        // A bad local row costs only the patch: the cloud record stays in use.
        Lg::LogError(error.what());
        return;
    }
    const auto& localItems = local.UserInventoryPackData.InventoryData;
    for (MyGame::Farm::Data::InventoryData& item : Data->UserInventoryPackData.InventoryData) {
        // Set for each item, matched or not: a Cnt of 5 gives an AvailableCount of 5, whatever the
        // local row holds.
        item.AvailableCount = item.Cnt;
        const auto found = std::find_if(localItems.begin(), localItems.end(),
                                        [&](const MyGame::Farm::Data::InventoryData& l) { return l.ID == item.ID; });
        if (found == localItems.end()) continue;
        item.IsNew = found->IsNew;
        item.LastGetTime = found->LastGetTime;
    }
}

void GeneralDataManager::SaveAllData(bool toCloud, SavePoint savePoint) {
    if (const auto& saveSettings = GeneralDataLinks::Current().SaveSettings) saveSettings();
    // A scene started on its own in the editor has no trustworthy record to push.
    if (engine::Application::IsEditor() && !QV::Brel::Core::ApplicationTracker::LaunchedFromStart()) toCloud = false;
    // The scene's rows and the record go in one transaction: a piece put back into the inventory is in one of the
    // two, never in both or in neither, whenever the process ends.
    GorbUserDB* db = BrelNSS::UserDB();
    // Tells the end of the function whether this call opened a transaction; Commit and Rollback
    // run only then.
    bool begun = false;
    try {
        if (db && db->IsConnected()) {
            db->BeginTransaction();
            begun = true;
        }
        // A record written without the scene's rows would hold pieces twice or lose them.
        if (QV::Brel::Core::LocalSceneManager* root = QV::Brel::Core::LocalSceneManager::Instance();
            root && !root->SaveSceneData())
            throw std::runtime_error("the scene's rows could not be written, so neither is the record");
        // A failure the database library answered by rolling everything back leaves no transaction to add to.
        if (begun && !db->Conn->InTransaction())
            throw std::runtime_error("the scene's rows could not be written, so neither is the record");
        SaveDataInternal(toCloud, savePoint);
        if (begun) db->Commit();
    } catch (const std::exception& error) {
        // The failure stops here: the caller is not told, and the log is its only trace.
        Lg::LogError(fmt::format("Saving data failed, the last save is kept: {}", error.what()));
        if (begun) db->Rollback();
    }
}

void GeneralDataManager::SaveDataInternal(bool toCloud, SavePoint savePoint) {
    Lg::Log(fmt::format("Saving data: {}", toCloud ? "Cloud and Local" : "Local Only"));
    if (!Data) {
        Lg::LogError("Saving data but failed, because no player record was loaded");
        return;
    }
    // Stamped before the row is written, so the row and the record handed to the push carry the
    // same version. A local save keeps the earlier stamp: it tells when a cloud save was last
    // asked for, not when the row last changed.
    if (toCloud) Data->UserDataVersion = QVCommon::DateTimeExtension::ToFormatString(GameUtcNow());
    const char* pointName = engine::EnumToName(savePoint);
    Data->SavePoint = pointName ? std::string(pointName) : std::to_string(static_cast<int>(savePoint));
    if (GorbUserDB* db = BrelNSS::UserDB())
        db->InsertOrReplace(GeneralSaveDataRow::Make(*Data));
    else
        Lg::LogError(fmt::format("Saving data: {} is not open, the player record stays unwritten", GorbUserDB::DBName));
    // Started and not waited for: the local save does not depend on how the push ends.
    if (toCloud) SaveToCloud().Forget();
}

engine::Task<void> GeneralDataManager::SaveToCloud() {
    // All three must hold; otherwise the task is already complete and nothing is sent, which is no
    // failure.
    if (!Data || !IsSignedIn() || !Synced()) return engine::CompletedTask();
    // The values are taken now, before the first wait, so later changes to Data do not reach this
    // push.
    CloudDict dict = DataDicConverter::ObjectToCloudDict(*Data);
    GeneralDataLinks::Values values;
    for (auto& [key, value] : dict)
        values.emplace(key, std::move(value));
    const auto& push = GeneralDataLinks::Current().SaveToCloud;
    return push ? push(std::move(values)) : PushToBackend(std::move(values));
}

void GeneralDataManager::LogSaveData() {
    Lg::Log(Data ? engine::Serialize::ToJson(*Data, true) : std::string("null"));
}

bool GeneralDataManager::IsSignedIn() {
    // The state comes first, so Auth is asked only once the services are initialised.
    return services::GameServices::State() == services::ServicesState::Initialized &&
           services::GameServices::Auth().IsSignedIn();
}

} // namespace JX::Data
