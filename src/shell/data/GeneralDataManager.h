#pragma once

#include <optional>
#include <string_view>

#include "engine/async/Task.h"
#include "scene/app/SavePoint.h"
#include "scene/database/GeneralDBSaveData.h"
#include "shell/data/DataDicConverter.h"
#include "shell/data/GeneralSaveData.h"

namespace JX::Data {

/// Where a load takes the record from.
enum class LoadState : int { NewUser = 0, DailyLogin = 1, PreviousUserNewInstalled = 2, ForceLoadCloudDB = 3 };
constexpr auto Describe(LoadState) {
    using E = engine::EnumName<LoadState>;
    return std::array{E{LoadState::NewUser, "NewUser"}, E{LoadState::DailyLogin, "DailyLogin"},
                      E{LoadState::PreviousUserNewInstalled, "PreviousUserNewInstalled"},
                      E{LoadState::ForceLoadCloudDB, "ForceLoadCloudDB"}};
}

/// Owner of the live player record: loads it once a start (from the user database, fresh, or from the cloud copy)
/// and writes it back at the save points, always to the local row and, where the save point asks, to the cloud.
class GeneralDataManager {
public:
    static constexpr std::string_view ClassName = "GeneralDataManager";
    static constexpr int StartingCoins = 1000;

    // The one live record; none until a load. A reload replaces it, so keep no pointer into it across one.
    static inline std::optional<GeneralSaveData> Data;
    // False until the first load finished; pause and quit saves are refused before.
    static inline bool HadDataLoaded = false;

    // From the row "User", or a new player without one. A row that does not decode throws GeneralSaveDataError
    // naming the database file, and leaves the row, `Data` and `HadDataLoaded` as they were.
    static void LoadData();
    static void LoadData(LoadState state, const std::optional<QV::Brel::Core::Database::GeneralDBSaveData>& localDB,
                         const CloudItems& cloudData);
    // The cloud copy chosen in the account centre becomes the record, which then counts as in sync.
    static void LoadAndApplyCloudData(const CloudItems& cachedCloudData);
    static GeneralSaveData GetDefaultStartUserData();
    // The record's keys from the cloud; fails with "The task timed out." after `timeoutMs` of game time.
    static engine::Task<CloudItems> TryLoadCloudData(int timeoutMs);
    // Puts back what the cloud copy lacks (badges, receive times) from the local row and resets available counts.
    static void TryPatchNotificationDataFromLocalDB();

    // Settings, the scene's objects, then the record.
    static void SaveAllData(bool toCloud, QV::Brel::Core::SavePoint savePoint);
    // The record alone.
    static void SaveDataInternal(bool toCloud, QV::Brel::Core::SavePoint savePoint);
    // Pushes the record as it is now, when signed in and in sync; otherwise completes at once.
    static engine::Task<void> SaveToCloud();
    static void LogSaveData();

private:
    static bool IsSignedIn();
};

} // namespace JX::Data
