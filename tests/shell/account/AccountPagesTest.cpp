/*
 * Plays through the account pages with a local backend: signing in, the first cloud check, the
 * choice between a cloud copy and the local record, retries after failures, and account deletion.
 * A test signs in, opens the account centre and steps frames while the cloud work runs; then it
 * compares the page, the local record and the keys stored in the backend. The sync flag links
 * these: it stays off until a check succeeds or the player has chosen, and until then the cloud
 * copy is left alone. Much of the state is static, so the fixture resets it around the tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "../data/PlayerRecordFixture.h"
#include "../services/RealTime.h"
#include "engine/assets/Content.h"
#include "engine/audio/AudioAssets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/locale/Languages.h"
#include "engine/services/LocalBackend.h"
#include "engine/storage/TemporaryFolder.h"
#include "framework/kernel/PersistentData.h"
#include "scene/database/BrelNSS.h"
#include "scene/kernel/BuildConfig.h"
#include "shell/account/UIAccountCenter.h"
#include "shell/account/UICloudDataPanel.h"
#include "shell/account/UIDeleteAccount.h"
#include "shell/account/UILoadCloudConfirmPanel.h"
#include "shell/account/UIOverrideCloudConfirmPanel.h"
#include "shell/base/StoredPrefs.h"
#include "shell/locale/LocalizationManager.h"
#include "shell/pages/BackButtonManager.h"
#include "shell/services/cloud/CloudSaveManager.h"
#include "shell/services/login/HubLogin.h"
#include "shell/startup/CoreStarter.h"
#include "support/GameContent.h"

namespace JX::Shell::AccountTest {
namespace {

using Data::GeneralDataManager;
using engine::services::GameServices;
using QV::Brel::Core::BuildConfig;
using QV::Brel::Core::Platform;
using ServicesTest::SetRealTimeSource;

/// A new player on a data folder of its own, the game's account pages and texts, and the local backend.
class AccountPagesTest : public Data::test::PlayerRecordTest {
protected:
    // The order matters: the base fixture prepares the data folder, then come content, languages
    // and the scene, then the links and flags. The player record is loaded after these, so that it
    // is read with the right platform and with the sync flag reachable.
    void SetUp() override {
        PlayerRecordTest::SetUp();
        ::test::MountGameContent();
        engine::AudioSystem::Attach(&_audio);
        const std::vector<std::string> codes = {"en", "zh-Hans"};
        engine::Languages::LoadFromContent(codes);
        engine::Languages::Active().Select("en");
        LocalizationManager::ShouldCacheNewTable = true;
        engine::SceneManager::Create("Farm", engine::LoadMode::Single);
        StoredPrefs::Reopen();
        BuildConfig::DestroySingleton();
        BuildConfig::Instance().CurrentPlatform = Platform::Google;
        Data::GeneralDataLinks& links = Data::GeneralDataLinks::Current();
        // The data code reads and writes the sync flag through these two hooks, so both sides see
        // the one value that HubLogin keeps.
        links.HasSyncedCloudData = [] { return HubLogin::HasSyncedCloudData(); };
        links.SetHasSyncedCloudData = [](bool synced) { HubLogin::SetHasSyncedCloudData(synced); };
        // These statics survive from test to test. A remembered version would make the centre
        // treat a record as already pushed, and a cached copy or a raised reload flag would look
        // like the outcome of the current test.
        UIAccountCenter::ForgetLastSaveToCloudDataVersion();
        CloudSaveManager::CachedCloudData.clear();
        CloudSaveManager::IsReloadingAndLoadingCloudData = false;
        CoreStarter::IsReloading = false;
        GeneralDataManager::LoadData();
        engine::Runtime::Frame(0.05);
    }
    void TearDown() override {
        // A test may have frozen the clock and then stopped early at a failed ASSERT, so the real
        // source is put back here as well.
        SetRealTimeSource({});
        CloudSaveManager::CachedCloudData.clear();
        CloudSaveManager::IsReloadingAndLoadingCloudData = false;
        CoreStarter::IsReloading = false;
        engine::Application::SetIsEditor(false);
        BuildConfig::DestroySingleton();
        PlayerRecordTest::TearDown();
        // The audio device is a member of the fixture and dies with it, after TearDown. Detaching
        // it first keeps the audio system from pointing at a dead device.
        engine::AudioSystem::Attach(nullptr);
        engine::Content::UnmountAll();
    }

    // Showing the page is what starts the cloud check. Tests hide the centre and call this again
    // to start another one, and go on using the reference they got the first time.
    static UIAccountCenter& OpenCentre() {
        UIAccountCenter& centre = *UIAccountCenter::Instance();
        centre.Show();
        return centre;
    }
    static bool Shown(const engine::Component& page) { return page.GetEntity().ActiveSelf(); }
    // Game time passes at count * seconds, so Frames(20) is 2 s with the default step.
    static void Frames(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i)
            engine::Runtime::Frame(seconds);
    }
    // Reads the backend's storage directly instead of going through the cloud service, so it still
    // answers while that service is told to fail. It needs a signed-in player; after a deletion
    // the id must have been noted beforehand.
    static std::map<std::string, std::string> CloudKeys() {
        return GameServices::Backend().LoadAllKeys(GameServices::Auth().PlayerId());
    }
    // A record saved and pushed from another device of the same player.
    void PutCloudCopy(int coins, const std::string& stamp) {
        GeneralSaveData other = GeneralDataManager::GetDefaultStartUserData();
        other.Coins = coins;
        other.UserDataVersion = stamp;
        other.CollectionSaveData.CachedCollectionData.resize(2);
        Data::CloudDict dict = Data::DataDicConverter::ObjectToCloudDict(other);
        CloudSaveManager::CloudData values;
        for (auto& [key, value] : dict)
            values.emplace(key, value);
        Run(CloudSaveManager::SaveToCloud(std::move(values)));
    }
    static std::string Synced() { return LocalizationManager::GetLocalizedStr("Account.Synced"); }

    using GeneralSaveData = Data::GeneralSaveData;
    engine::AudioDevice _audio = engine::AudioDevice::OpenLoopback(44100);
};

TEST_F(AccountPagesTest, SignedOutTheCentreAsksForASignInWithThePlatformsOwnButton) {
    struct Case {
        Platform platform;
        bool editor;
        const char* shownButton;
    };
    // The third case shows that running in the editor outweighs the platform: iOS would give the
    // Apple button, but the guest button appears. The empty name in the last case equals none of
    // the three, so there each button must be hidden.
    for (const Case& c : {Case{Platform::IOS, false, "AppleLogin"}, Case{Platform::Google, false, "GoogleLogin"},
                          Case{Platform::IOS, true, "GuestLogin"}, Case{Platform::Amazon, false, ""}}) {
        BuildConfig::Instance().CurrentPlatform = c.platform;
        engine::Application::SetIsEditor(c.editor);
        UIAccountCenter& centre = OpenCentre();
        EXPECT_EQ(centre.State(), LogType::NewUser);
        EXPECT_FALSE(Shown(*centre.CloudDataInfo()));
        for (const char* name : {"AppleLogin", "GoogleLogin", "GuestLogin"}) {
            engine::Entity* button = centre.GetEntity().Find(std::string("Panel/") + name);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->ActiveSelf(), std::string(name) == c.shownButton) << name << " on " << c.shownButton;
        }
        // Hiding the page makes the next Show pick its button afresh for the next platform.
        centre.Hide();
    }
}

TEST_F(AccountPagesTest, TheLoginButtonsOutcomeDrivesTheCentre) {
    UIAccountCenter& centre = OpenCentre();
    LoginButtonBase& button = *centre.LoginButton();
    button.Press();
    EXPECT_TRUE(centre.IsLoading()) << "a press covers the page";
    // The callback is called by hand to play the provider's answer. A failure has to uncover the
    // page and free the button, or the player could not try again.
    button.InvokeCallback(LoginRes::Failed);
    EXPECT_FALSE(centre.IsLoading());
    EXPECT_EQ(centre.State(), LogType::LoginFailed);
    EXPECT_TRUE(centre.GetEntity().Find("Panel/LoginFailed")->ActiveSelf());
    EXPECT_TRUE(button.UIButton()->Interactable()) << "it can be pressed again";

    // The provider's own sign-in happens behind the button; here the player is signed in as it would leave them.
    SignIn();
    // Together with SignIn, these two calls stand for a second press that succeeds. Success alone
    // does not end the loading: the page stays covered until the cloud check that follows is done.
    button.OnLoginStart.Raise();
    button.InvokeCallback(LoginRes::Success);
    EXPECT_TRUE(centre.IsLoading()) << "until the cloud has been checked";
    EXPECT_EQ(centre.UidText(), "UID: " + GameServices::Auth().PlayerId());
    Frames(20);
    EXPECT_FALSE(centre.IsLoading());
    EXPECT_EQ(centre.State(), LogType::SignedInAndSynced);
    EXPECT_FALSE(centre.GetEntity().Find("Panel/LoginFailed")->ActiveSelf());
    EXPECT_FALSE(button.UIButton()->Interactable()) << "signed in";
}

TEST_F(AccountPagesTest, ASignInWithoutACloudCopyStampsAndPushesTheRecordAndShowsItsDate) {
    SignIn();
    UIAccountCenter& centre = OpenCentre();
    // Being signed in and being in sync are separate states. The centre stays in the first until
    // its check finds no cloud copy and the local record has been saved and pushed.
    EXPECT_EQ(centre.State(), LogType::SignedInButNotSynced);
    EXPECT_TRUE(centre.IsLoading());
    EXPECT_EQ(centre.UidText(), "UID: " + GameServices::Auth().PlayerId());
    Frames(20);
    EXPECT_FALSE(centre.IsLoading());
    EXPECT_EQ(centre.State(), LogType::SignedInAndSynced);
    EXPECT_TRUE(HubLogin::HasSyncedCloudData());
    EXPECT_EQ(GeneralDataManager::Data->UserDataVersion, "2026-05-04 03:02:01");
    EXPECT_EQ(CloudKeys().count("UserDataVersion"), 1u) << "pushed";
    // The card is filled after the save, so it shows the stamp just given, not the date of a record never stamped.
    EXPECT_EQ(centre.CloudDataInfo()->Title(), UICloudDataInfo::LocalSaveDate("2026-05-04 03:02:01"));
    EXPECT_EQ(centre.CloudDataInfo()->Title().substr(0, 4), "2026");

    // The first showing in sync pushes the record once and then tells the player it is saved.
    centre.Hide();
    // The centre is already in sync now, so this showing takes the other path: it pushes the
    // record, remembers the version it sent, and swaps the date in the title for the saved
    // message.
    OpenCentre();
    Frames(10);
    EXPECT_EQ(UIAccountCenter::LastSaveToCloudDataVersion(), "2026-05-04 03:02:01");
    EXPECT_EQ(centre.CloudDataInfo()->Title(), Synced());
    EXPECT_EQ(Synced(), "Saved to your account");
}

TEST_F(AccountPagesTest, AFailedPushIsNotTakenAsDoneAndTheNextShowingPushesAgain) {
    SignIn();
    HubLogin::SetHasSyncedCloudData(true);
    // False saves the record locally without a push, so the cloud is still empty when the centre
    // opens.
    GeneralDataManager::SaveDataInternal(false, QV::Brel::Core::SavePoint::PauseApp);
    // The stamp is set after the save so that it has a known value. The title and the remembered
    // version are both compared with it.
    GeneralDataManager::Data->UserDataVersion = "2026-05-01 10:00:00";
    GameServices::Cloud().Behaviour.Fail = true;
    UIAccountCenter& centre = OpenCentre();
    Frames(10);
    EXPECT_EQ(centre.State(), LogType::SignedInAndSynced);
    // The version is remembered once a push has gone through. With nothing remembered, the next
    // showing still sees a record to send; had the failure been noted as done, the cloud would
    // stay empty.
    EXPECT_EQ(UIAccountCenter::LastSaveToCloudDataVersion(), std::nullopt);
    EXPECT_EQ(centre.CloudDataInfo()->Title(), UICloudDataInfo::LocalSaveDate("2026-05-01 10:00:00"));
    EXPECT_TRUE(CloudKeys().empty());

    centre.Hide();
    GameServices::Cloud().Behaviour.Fail = false;
    OpenCentre();
    Frames(10);
    EXPECT_EQ(CloudKeys().at("Coins"), "1000") << "the record went up at the second showing";
    EXPECT_EQ(UIAccountCenter::LastSaveToCloudDataVersion(), "2026-05-01 10:00:00");
    EXPECT_EQ(centre.CloudDataInfo()->Title(), Synced());
}

TEST_F(AccountPagesTest, ASlowOrFailingCloudLoadLeavesTheCentreNotSyncedAndAsksAgainNextTime) {
    SignIn();
    struct Case {
        const char* name;
        bool fail;
        float latency;
        const char* logged;
    };
    for (const Case& c :
         {Case{"down", true, 0.0f, "cannot be reached"}, Case{"slow", false, 3600.0f, "The task timed out."}}) {
        // Real time stands still, so a slow backend never answers within the check's 30 seconds of game time.
        SetRealTimeSource([] { return 0.0; });
        GameServices::Cloud().Behaviour = {.Latency = c.latency, .Fail = c.fail};
        // Lines logged for the previous case would otherwise satisfy the check on the logged text
        // below.
        Lines.clear();
        UIAccountCenter& centre = OpenCentre();
        if (c.latency > 0.0f) {
            // 100 frames are 10 s, well inside the 30 s limit. The 210 frames that follow bring
            // the slow case to 31 s, just past it, while the failing case ends without needing the
            // limit.
            Frames(100);
            EXPECT_TRUE(centre.IsLoading()) << c.name << ": still checking after 10 s";
            // Leaving in the middle of a check is refused, so its result cannot arrive at a page
            // the player has already left. The same key works once the loading has ended.
            centre.OnBackButtonClicked();
            EXPECT_TRUE(Shown(centre)) << c.name << ": the back key waits for the check";
        }
        Frames(210);
        EXPECT_FALSE(centre.IsLoading()) << c.name;
        EXPECT_EQ(centre.State(), LogType::SignedInButNotSynced) << c.name;
        EXPECT_FALSE(HubLogin::HasSyncedCloudData()) << c.name;
        EXPECT_FALSE(GeneralDataManager::Data->UserDataVersion.has_value()) << c.name << ": nothing saved";
        EXPECT_TRUE(Logged(c.logged)) << c.name;
        centre.OnBackButtonClicked();
        Frames(2); // the page fades out
        EXPECT_FALSE(Shown(centre)) << c.name;
        SetRealTimeSource({});
        // Clears the delay and the failure, so the next case and the final showing start with a
        // backend that answers.
        GameServices::Cloud().Behaviour = {};
    }
    // Once the backend answers, the next showing checks again and syncs.
    UIAccountCenter& centre = OpenCentre();
    Frames(20);
    EXPECT_EQ(centre.State(), LogType::SignedInAndSynced);
}

TEST_F(AccountPagesTest, ACloudCopyIsShownAndOverridingItSavesThisRecordOverIt) {
    SignIn();
    PutCloudCopy(77, "2026-04-30 08:15:00");
    UIAccountCenter& centre = OpenCentre();
    Frames(20);
    ASSERT_TRUE(UICloudDataPanel::HasInstance());
    UICloudDataPanel& panel = *UICloudDataPanel::Instance();
    // The centre gives way to the panel as soon as a copy is found. The flag stays off meanwhile,
    // which is what keeps this device from writing over the copy.
    EXPECT_FALSE(Shown(centre));
    EXPECT_TRUE(Shown(panel));
    EXPECT_FALSE(HubLogin::HasSyncedCloudData()) << "nothing is pushed before the player chose";
    EXPECT_EQ(panel.CloudDataInfo()->Title(), UICloudDataInfo::LocalSaveDate("2026-04-30 08:15:00"));
    engine::Entity& card = panel.CloudDataInfo()->GetEntity();
    EXPECT_EQ(card.Find("Profile/Coins/Value")->GetComponent<engine::Text>()->Value(), "77");
    EXPECT_EQ(card.Find("Profile/Plants/Value")->GetComponent<engine::Text>()->Value(), "2");
    EXPECT_EQ(CloudSaveManager::CachedCloudData.at("Coins").AsInt(), 77);

    // Leaving by the back key changes nothing: the cloud keeps its copy, and the next opening checks again.
    panel.OnBackButtonClicked();
    EXPECT_EQ(CloudKeys().at("Coins"), "77");
    // Since the flag is still off, opening the centre runs the whole check again and ends at the
    // same panel.
    OpenCentre();
    Frames(20);
    EXPECT_TRUE(Shown(panel));

    // The override button opens a second page and writes nothing yet; it is Confirm that saves and
    // pushes.
    panel.GetEntity().Find("Panel/Override")->GetComponent<engine::Button>()->OnClick.Raise();
    UIOverrideCloudConfirmPanel& confirm = *UIOverrideCloudConfirmPanel::Instance();
    EXPECT_TRUE(Shown(confirm));
    confirm.Confirm();
    Frames(20);
    EXPECT_FALSE(Shown(confirm));
    EXPECT_FALSE(Shown(panel));
    EXPECT_TRUE(Shown(centre));
    EXPECT_TRUE(HubLogin::HasSyncedCloudData());
    // The record notes which event caused its last save, which sets this forced save apart from an
    // ordinary one.
    EXPECT_EQ(GeneralDataManager::Data->SavePoint, "LoginAccountAndForceOverrideCloud");
    // 1000 is what a new player starts with, so this device's record has replaced the copy with 77
    // coins.
    EXPECT_EQ(CloudKeys().at("Coins"), "1000");
    EXPECT_EQ(centre.State(), LogType::SignedInAndSynced);
    EXPECT_EQ(centre.CloudDataInfo()->Title(), Synced());
}

TEST_F(AccountPagesTest, LoadingTheCloudCopyRestartsThroughTheStarterToTakeItUp) {
    SignIn();
    PutCloudCopy(55, "2026-04-30 08:15:00");
    OpenCentre();
    Frames(20);
    UICloudDataPanel::Instance()->GetEntity().Find("Panel/Load")->GetComponent<engine::Button>()->OnClick.Raise();
    UILoadCloudConfirmPanel& confirm = *UILoadCloudConfirmPanel::Instance();
    EXPECT_TRUE(Shown(confirm));
    EXPECT_EQ(confirm.Info(), UICloudDataInfo::LocalSaveDate("2026-04-30 08:15:00"));
    confirm.Confirm();
    // Confirm asks for a restart and marks it as one that takes up the cached copy. The test does
    // not run the starter, so it carries out the data step itself below.
    EXPECT_TRUE(CloudSaveManager::IsReloadingAndLoadingCloudData);
    EXPECT_TRUE(CoreStarter::IsReloading);
    // What the reload's data step does with the kept copy.
    GeneralDataManager::LoadAndApplyCloudData(CloudSaveManager::CachedCloudData);
    EXPECT_EQ(GeneralDataManager::Data->Coins, 55);
    EXPECT_TRUE(HubLogin::HasSyncedCloudData());
}

TEST_F(AccountPagesTest, TwoDevicesOfOnePlayerShareTheCopyOnlyOnceTheSecondHasChosen) {
    ::test::TemporaryFolder devices;
    // Switches the process to another device: both share one backend database, but each has its
    // own folder for services and for player data. Preferences and database connections are
    // reopened after the folder changes, or they would keep using the files of the previous
    // device. The record is loaded after that, and the same sign-in then gives the same player id.
    auto useDevice = [&](const std::string& name) {
        GameServices::Reset();
        GameServices::Configure({devices / "backend.db", devices / (name + "/services")});
        FromBrel::Utils::PersistentData::SetFolder(devices / name);
        StoredPrefs::Reopen();
        QV::Brel::Core::Database::BrelNSS::CloseConnections();
        Launch();
        GeneralDataManager::LoadData();
        UIAccountCenter::ForgetLastSaveToCloudDataVersion();
        Run(GameServices::Initialize());
        Run(GameServices::Auth().SignInWithProvider("google", "alice"));
        return GameServices::Auth().PlayerId();
    };
    std::string first = useDevice("first");
    // An amount other than the starting 1000 makes it visible whose record the cloud holds: 321
    // from the first device, 1000 from the second.
    GeneralDataManager::Data->Coins = 321;
    UIAccountCenter& centre = OpenCentre();
    Frames(20);
    // The rest of the test builds on this state, so it stops here if the first device did not get
    // its record into the cloud.
    ASSERT_EQ(centre.State(), LogType::SignedInAndSynced);
    ASSERT_EQ(CloudKeys().at("Coins"), "321");
    centre.Hide();

    EXPECT_EQ(useDevice("second"), first) << "the same account";
    EXPECT_EQ(GeneralDataManager::Data->Coins, 1000) << "a new player here";
    EXPECT_FALSE(HubLogin::HasSyncedCloudData()) << "the flag is the second device's own";
    OpenCentre();
    Frames(20);
    UICloudDataPanel& panel = *UICloudDataPanel::Instance();
    ASSERT_TRUE(Shown(panel));
    EXPECT_EQ(panel.CloudDataInfo()->GetEntity().Find("Profile/Coins/Value")->GetComponent<engine::Text>()->Value(),
              "321");
    // A pause while the player makes up their mind saves locally but leaves the copy alone.
    GeneralDataManager::SaveAllData(true, QV::Brel::Core::SavePoint::PauseApp);
    Frames(10);
    EXPECT_EQ(CloudKeys().at("Coins"), "321");
    panel.GetEntity().Find("Panel/Override")->GetComponent<engine::Button>()->OnClick.Raise();
    UIOverrideCloudConfirmPanel::Instance()->Confirm();
    Frames(20);
    EXPECT_EQ(CloudKeys().at("Coins"), "1000") << "overridden by the second device";
}

TEST_F(AccountPagesTest, TheDeleteButtonTakesOnlyTheWordInAnyCase) {
    struct Case {
        const char* typed;
        bool matches;
    };
    // Case is ignored but spaces are not trimmed, so the word with a blank before or after it is
    // refused, and so is an empty field.
    for (const Case& c : {Case{"DELETE", true}, Case{"delete", true}, Case{"DeLeTe", true}, Case{"DELETE ", false},
                          Case{" delete", false}, Case{"DELET", false}, Case{"", false}}) {
        EXPECT_EQ(UIDeleteAccount::Matches(c.typed), c.matches) << '"' << c.typed << '"';
    }
    UIDeleteAccount& page = *UIDeleteAccount::Instance();
    page.Show();
    EXPECT_FALSE(page.ConfirmButton()->Interactable());
    // The button follows the text at each change, in both directions: a single blank after the
    // word locks it again.
    page.InputField()->SetText("delete");
    EXPECT_TRUE(page.ConfirmButton()->Interactable());
    page.InputField()->SetText("delete ");
    EXPECT_FALSE(page.ConfirmButton()->Interactable());
}

TEST_F(AccountPagesTest, AFailedDeletionChangesNothingHere) {
    SignIn();
    HubLogin::SetHasSyncedCloudData(true);
    // Puts a row into the local database, so that its presence at the end proves the failed
    // deletion removed nothing.
    GeneralDataManager::SaveDataInternal(false, QV::Brel::Core::SavePoint::PauseApp);
    GameServices::Auth().Behaviour.Fail = true;
    UIDeleteAccount& page = *UIDeleteAccount::Instance();
    page.Show();
    page.InputField()->SetText("DELETE");
    page.OnConfirmButtonClicked();
    EXPECT_TRUE(page.IsLoading());
    // The request is still under way, and the page holds the player there until its outcome is
    // known.
    page.OnBackButtonClicked();
    EXPECT_TRUE(Shown(page)) << "the back key waits for the deletion";
    Frames(10);
    EXPECT_FALSE(page.IsLoading());
    EXPECT_FALSE(Errors.empty());
    EXPECT_TRUE(GameServices::Auth().IsSignedIn());
    EXPECT_TRUE(HubLogin::HasSyncedCloudData());
    // A loaded record means that later saves are still accepted. Along with the sign-in, the sync
    // flag and the row, it shows the player can carry on as before.
    EXPECT_TRUE(GeneralDataManager::HadDataLoaded);
    EXPECT_TRUE(Row().has_value());
    EXPECT_FALSE(CoreStarter::IsReloading);
    // The typed word stays in the field, so a new attempt needs no retyping.
    EXPECT_EQ(page.InputField()->Value(), "DELETE");
    page.OnBackButtonClicked();
    Frames(2); // the page fades out
    EXPECT_FALSE(Shown(page));
}

TEST_F(AccountPagesTest, ADeletionStartsOverWithNoRecordThatAPauseCouldWriteBack) {
    SignIn();
    // Deletion signs the player out, so the id is kept now to look into the backend afterwards.
    std::string player = GameServices::Auth().PlayerId();
    HubLogin::SetHasSyncedCloudData(true);
    // True pushes the record too, and the frames after it let the push arrive. The ASSERT makes
    // sure there was something in the cloud; without it, the empty result at the end would prove
    // nothing.
    GeneralDataManager::SaveDataInternal(true, QV::Brel::Core::SavePoint::PauseApp);
    Frames(10);
    ASSERT_FALSE(CloudKeys().empty());
    UIDeleteAccount& page = *UIDeleteAccount::Instance();
    page.Show();
    page.InputField()->SetText("Delete");
    page.OnConfirmButtonClicked();
    Frames(10);
    EXPECT_FALSE(GameServices::Auth().IsSignedIn());
    EXPECT_TRUE(GameServices::Backend().LoadAllKeys(player).empty()) << "the cloud is empty";
    EXPECT_FALSE(HubLogin::HasSyncedCloudData());
    EXPECT_FALSE(Row().has_value()) << "a fresh user database";
    // Dropping the loaded mark is what keeps the old record, still in memory, from being written
    // into the fresh database before the restart loads a new one.
    EXPECT_FALSE(GeneralDataManager::HadDataLoaded) << "pause and quit saves are refused until the reload";
    EXPECT_TRUE(CoreStarter::IsReloading);
}

} // namespace
} // namespace JX::Shell::AccountTest
