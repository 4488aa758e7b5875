/*
 * Gives each test a private world in a temporary folder: launched databases, reset game services,
 * a clock that stands still and a record of the log. SetUp points the static folders and links at
 * this fixture, and TearDown undoes that in an order that leaves nothing referring to it. Tests
 * move time on by running frames, through Run for a task or Launch for the databases, and steer
 * the data manager by changing Now and Synced, which the links read at the moment of the call.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/TaskCore.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/GameServices.h"
#include "engine/storage/TemporaryFolder.h"
#include "framework/kernel/PersistentData.h"
#include "scene/database/BrelNSS.h"
#include "scene/database/GorbGameDB.h"
#include "shell/data/GeneralDataLinks.h"
#include "shell/data/GeneralDataManager.h"

namespace JX::Data::test {

/// A data folder with the launched user database, the local game services, a fixed game clock and the log lines.
class PlayerRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::TaskScheduler::Reset();
        engine::services::GameServices::Reset();
        // Folders are process-wide, so the old one is kept for TearDown. The new one must be set
        // before a database is opened under it.
        _persistentBefore = FromBrel::Utils::PersistentData::Folder();
        FromBrel::Utils::PersistentData::SetFolder(_folder / "data");
        std::filesystem::create_directories(_folder / "content");
        using QV::Brel::Core::Database::GorbGameDB;
        GorbGameDB::SetStreamingAssetsFolder(_folder / "content");
        GorbGameDB::SetBundleVersionCode("7");
        GorbGameDB::CopiesShippedFile = true;
        engine::Application::SetIsPlaying(false);
        {
            auto shipped = GorbGameDB::Connect();
            // The qualified name picks the base class's version of the call. The connection is
            // closed again before Launch opens the databases.
            shipped->BrelDBBase::InsertOrReplace(QV::Brel::Core::Database::DataVersion(1, 254351407));
            shipped->Close();
        }
        engine::Application::SetIsPlaying(true);
        Launch();

        GeneralDataManager::Data.reset();
        GeneralDataManager::HadDataLoaded = false;
        GeneralDataLinks& links = GeneralDataLinks::Current();
        // Clears what an earlier test put in before the three replacements are added; links not
        // set here keep their defaults.
        links = {};
        links.UtcNow = [this] { return Now; };
        links.HasSyncedCloudData = [this] { return Synced; };
        links.SetHasSyncedCloudData = [this](bool synced) { Synced = synced; };
        // Added after the launch, so Lines starts with what the test itself causes.
        _listener = engine::Log::AddListener([this](const engine::LogMessage& message) {
            Lines.push_back(std::string(message.text));
            if (message.level == engine::LogLevel::Error) Errors.push_back(std::string(message.text));
        });
    }
    void TearDown() override {
        // The listener and the links hold this fixture, so they go first. The connections are
        // closed before the temporary folder, a member, is destroyed after this method.
        engine::Log::RemoveListener(_listener);
        GeneralDataLinks::Current() = {};
        GeneralDataManager::Data.reset();
        GeneralDataManager::HadDataLoaded = false;
        QV::Brel::Core::Database::BrelNSS::CloseConnections();
        engine::services::GameServices::Reset();
        FromBrel::Utils::PersistentData::SetFolder(_persistentBefore);
        engine::TaskScheduler::Reset();
        engine::Runtime::Reset();
    }

    void Launch() {
        bool done = false;
        QV::Brel::Core::Database::BrelNSS::LaunchDatabase([&] { done = true; },
                                                          [](const std::string& error) { FAIL() << error; });
        // Waits for at most 500 frames. The short sleep gives work on other threads real time to
        // finish, which frames alone would not.
        for (int frame = 0; frame < 500 && !done; ++frame) {
            engine::Runtime::Frame(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(done);
    }

    // Initialised, and signed in as a fresh anonymous player of the local backend.
    void SignIn() {
        using engine::services::GameServices;
        // Both paths lie in the temporary folder, so the player and the backend are new for each
        // test.
        GameServices::Configure({_folder / "backend.db", _folder / "device"});
        Run(GameServices::Initialize());
        Run(GameServices::Auth().SignInAnonymously());
        ASSERT_TRUE(GameServices::Auth().IsSignedIn());
    }

    template <class T>
    static T Run(const engine::Task<T>& task, int frames = 50, double seconds = 0.1) {
        // A finished task takes no frames. The defaults allow 50 frames of 0.1 seconds, so 5
        // seconds of game time; Result then also throws whatever the task failed with.
        for (int i = 0; i < frames && !task.IsDone(); ++i)
            engine::Runtime::Frame(seconds);
        return task.Result();
    }

    // Reads the database anew at each call, so it shows what was stored, not what is in memory. It
    // is empty before the first save and needs an open connection.
    static std::optional<QV::Brel::Core::Database::GeneralDBSaveData> Row() {
        return QV::Brel::Core::Database::BrelNSS::UserDB()->GetGeneralDBSaveData("User");
    }

    bool Logged(std::string_view text) const {
        for (const std::string& line : Lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    engine::DateTime Now{2026, 5, 4, 3, 2, 1};
    bool Synced = false;
    std::vector<std::string> Lines;
    // Error lines are held here as well as in Lines, so a search with Logged finds them too.
    std::vector<std::string> Errors;

private:
    ::test::TemporaryFolder _folder;
    std::string _persistentBefore;
    int _listener = 0;
};

} // namespace JX::Data::test
