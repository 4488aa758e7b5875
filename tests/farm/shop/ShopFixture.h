#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/assets/Content.h"
#include "engine/core/Runtime.h"
#include "engine/core/time/Clock.h"
#include "engine/storage/TemporaryFolder.h"
#include "farm/WalletFixture.h"
#include "farm/plants/PlantLut.h"
#include "framework/kernel/PersistentData.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "scene/database/BrelNSS.h"
#include "scene/database/GorbGameDB.h"
#include "shell/data/GeneralSaveDataRow.h"
#include "support/SourceFolder.h"

namespace MyGame::Shop::test {

/// A loaded player record over the game's content, with a game clock the test moves and, on request, a user
/// database the record is saved into, and a shop catalogue of the test's own.
class ShopFixture : public MyGame::Wallet::test::WalletFixture {
protected:
    void SetUp() override {
        WalletFixture::SetUp();
        engine::Clock::SetZone(engine::TimeZone::Utc());
        Farm::PlantLut::DestroySingleton();
        QV::Brel::Kivo::HouseDesigner::HouseDesignerDatabase::DestroySingleton();
    }
    void TearDown() override {
        if (_launched) {
            QV::Brel::Core::Database::BrelNSS::CloseConnections();
            JX::FromBrel::Utils::PersistentData::SetFolder(_persistentBefore);
        }
        QV::Brel::Kivo::HouseDesigner::HouseDesignerDatabase::DestroySingleton();
        Farm::PlantLut::DestroySingleton();
        engine::Clock::SetZone(std::nullopt);
        WalletFixture::TearDown();
    }

    // Moves the game clock to this UTC moment.
    void SetUtcNow(engine::DateTime utc) { JX::Shell::GameTimeManager::ValidatedStartUtcDateTime = utc; }

    // A catalogue under tests/fixtures/farm/shop in place of the game's.
    void UseCatalogue(const std::string& name) {
        engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/farm/shop/" + name);
        QV::Brel::Kivo::HouseDesigner::HouseDesignerDatabase::DestroySingleton();
    }

    // Opens a user database in a fresh data folder, so that saves reach a file.
    void LaunchUserDatabase() {
        using QV::Brel::Core::Database::GorbGameDB;
        _persistentBefore = JX::FromBrel::Utils::PersistentData::Folder();
        JX::FromBrel::Utils::PersistentData::SetFolder(_folder / "data");
        std::filesystem::create_directories(_folder / "shipped");
        GorbGameDB::SetStreamingAssetsFolder(_folder / "shipped");
        GorbGameDB::SetBundleVersionCode("7");
        GorbGameDB::CopiesShippedFile = true;
        engine::Application::SetIsPlaying(false);
        {
            auto shipped = GorbGameDB::Connect();
            shipped->BrelDBBase::InsertOrReplace(QV::Brel::Core::Database::DataVersion(1, 254351407));
            shipped->Close();
        }
        engine::Application::SetIsPlaying(true);
        bool done = false;
        QV::Brel::Core::Database::BrelNSS::LaunchDatabase([&] { done = true; },
                                                          [](const std::string& error) { FAIL() << error; });
        for (int frame = 0; frame < 500 && !done; ++frame) {
            engine::Runtime::Frame(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(done);
        _launched = true;
    }

    // The record as the user database holds it now; none before the first save.
    std::optional<JX::Data::GeneralSaveData> Saved() {
        auto row = QV::Brel::Core::Database::BrelNSS::UserDB()->GetGeneralDBSaveData("User");
        if (!row) return std::nullopt;
        return JX::Data::GeneralSaveDataRow::Read(*row);
    }

    JX::Data::UserShopData& Shop() { return Record().UserShopData; }

private:
    ::test::TemporaryFolder _folder;
    std::string _persistentBefore;
    bool _launched = false;
};

} // namespace MyGame::Shop::test
