/*
 * Covers the cached sign-in, the login step with its canvas, and the guest and Google buttons. A
 * cached sign-in reports through one of two callbacks; the login step uses it when the device has
 * a session, and shows its canvas when there is none or the attempt fails. A button press ends in
 * a LoginRes passed to the OnLoginComplete listeners, and success and failure both complete the
 * step. Auth().Behaviour.Fail is the switch shared by these paths. Results come in over later
 * frames, so a press is followed by Frames before anything is checked.
 */
#include "../ServicesFixture.h"
#include "engine/services/LocalBackend.h"
#include "engine/services/ServiceCard.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "shell/services/login/GoogleLoginButtonButton.h"
#include "shell/services/login/GuestLoginButtonButton.h"
#include "shell/services/login/HubLogin.h"
#include "shell/services/login/LoginRunner.h"
#include "support/SourceFolder.h"

namespace JX::Shell::ServicesTest {
namespace {

namespace services = engine::services;

class SignInTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/shell/services");
    }
    // Returns the root, which carries the LoginRunner; the canvas and its buttons are found below
    // it by path.
    static engine::Entity& MakeLoginStep() {
        return engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/LoginStep"));
    }
    // Returns the fixture's own config, so the reference stays valid for the whole test. The
    // switches alone are not enough for the step: ShouldRun also wants the backend up.
    const RunnerConfig& SignInSwitchedOn() {
        _config.Set({.hubService = true, .hubLogin = true});
        return _config;
    }
    RunnerConfig _config;
    // Counts the log lines that contain the text, for checks where a message must appear an exact
    // number of times.
    long Count(const std::string& text) const {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    // The result of a cached sign-in, by the callback that reported it.
    static std::string CachedLogin() {
        // Stays "none" if neither callback runs, so a silent end would show up in the comparison.
        // Otherwise it names the callback and the result, as in "failure Failed".
        std::string outcome = "none";
        Run(HubLogin::DoCachedLogin([&](LoginRes r) { outcome = std::string("success ") + LoginResName(r); },
                                    [&](LoginRes r) { outcome = std::string("failure ") + LoginResName(r); }));
        return outcome;
    }
};

TEST_F(SignInTest, TheSyncFlagIsAStoredKeyThatClearingRemoves) {
    EXPECT_FALSE(HubLogin::HasSyncedCloudData());
    HubLogin::SetHasSyncedCloudData(true);
    EXPECT_EQ(StoredPrefs::Store().GetInt(HubLogin::HasSyncedCloudDataKey), 1);
    // Reopened without a Save in between, so a value held only in memory would be lost here.
    StoredPrefs::Reopen();
    EXPECT_TRUE(HubLogin::HasSyncedCloudData()) << "written to the device at once";
    HubLogin::SetHasSyncedCloudData(false);
    // False is stored as a missing key, not as 0.
    EXPECT_FALSE(StoredPrefs::Store().HasKey(HubLogin::HasSyncedCloudDataKey));
    EXPECT_FALSE(HubLogin::HasSyncedCloudData());
}

TEST_F(SignInTest, EveryFailureOfTheCachedSignInIsReportedAsFailed) {
    EXPECT_EQ(CachedLogin(), "failure Failed") << "backend not initialised";
    StartBackend();
    services::GameServices::Auth().Behaviour.Fail = true;
    EXPECT_EQ(CachedLogin(), "failure Failed") << "backend unreachable";
    services::GameServices::Auth().Behaviour.Fail = false;
    EXPECT_EQ(CachedLogin(), "success Success");
    std::string player = services::GameServices::Auth().PlayerId();
    // A failure from the cached sign-in therefore does not prove that the player is signed out;
    // the earlier sign-in still stands.
    EXPECT_EQ(CachedLogin(), "failure Failed") << "already signed in";

    // The next start on this device signs the same player in again, without asking.
    UseDevice("device");
    StartBackend();
    // TryLogin gets no callbacks, so its result is read from the auth service and the log after a
    // few frames.
    HubLogin::TryLogin();
    Frames(5);
    EXPECT_EQ(services::GameServices::Auth().PlayerId(), player);
    EXPECT_TRUE(Logged("Login in success"));
}

TEST_F(SignInTest, TheSignInEventsAreLoggedOncePerRegistration) {
    StartBackend();
    HubLogin::RegisterEvents();
    // Registrations add up: with two in place the first sign-in is logged twice. It takes two
    // calls to UnregisterEvents to undo them, after which the second sign-in adds nothing, so the
    // counts below are 2 + 0.
    HubLogin::RegisterEvents();
    SignIn();
    services::GameServices::Auth().SignOut();
    HubLogin::UnregisterEvents();
    HubLogin::UnregisterEvents();
    SignIn();
    services::GameServices::Auth().SignOut();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("SignedIn PlayerID: ") != std::string::npos; }),
              2);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("Player signed out.") != std::string::npos; }),
              2);
}

TEST_F(SignInTest, WithASessionTheStepSignsInWithoutItsCanvas) {
    StartBackend();
    SignIn();
    // Signing out ends the sign-in but leaves the session on the device, and that session is what
    // the step resumes without asking.
    services::GameServices::Auth().SignOut();
    engine::Entity& root = MakeLoginStep();
    auto& step = *root.GetComponent<LoginRunner>();
    ASSERT_TRUE(step.ShouldRun(SignInSwitchedOn()));
    EXPECT_EQ(RunStep(step), 1);
    EXPECT_FALSE(root.Find("Canvas")->ActiveSelf());
    EXPECT_TRUE(services::GameServices::Auth().IsSignedIn());
}

TEST_F(SignInTest, TheStepNeedsItsSwitchAndTheBackend) {
    auto& step = *MakeLoginStep().GetComponent<LoginRunner>();
    // The switches are on and only the backend is missing; the next check has it the other way
    // round.
    EXPECT_FALSE(step.ShouldRun(SignInSwitchedOn())) << "backend down";
    StartBackend();
    EXPECT_FALSE(step.ShouldRun(RunnerConfig()));
    EXPECT_TRUE(step.ShouldRun(SignInSwitchedOn()));
}

TEST_F(SignInTest, WithoutASessionTheCanvasWaitsForAButtonAndAnyOutcomeEndsTheStep) {
    StartBackend();
    // The failing pass has to come first. A successful guest sign-in would leave a session behind,
    // and the next step would then use it instead of waiting on the canvas.
    for (bool fails : {true, false}) {
        engine::Entity& root = MakeLoginStep();
        auto& step = *root.GetComponent<LoginRunner>();
        int completions = 0;
        // Run is called directly because the step cannot complete before a button is pressed; the
        // counter shows when it does and how often.
        step.Run([&] { ++completions; });
        Frames(5);
        engine::Entity& canvas = *root.Find("Canvas");
        ASSERT_TRUE(canvas.ActiveSelf());
        EXPECT_TRUE(root.Find("Canvas/Google")->ActiveSelf()) << "an Android build";
        EXPECT_FALSE(root.Find("Canvas/Apple")->ActiveSelf());
        EXPECT_EQ(completions, 0);

        services::GameServices::Auth().Behaviour.Fail = fails;
        auto& guest = *root.Find("Canvas/Guest")->GetComponent<GuestLoginButtonButton>();
        std::vector<LoginRes> outcomes;
        guest.OnLoginComplete.Add(nullptr, [&](LoginRes r) { outcomes.push_back(r); });
        guest.UIButton()->Press();
        // The second press comes before any frame has run, while the first sign-in is still open.
        guest.UIButton()->Press();
        Frames(5);
        EXPECT_EQ(completions, 1) << "two presses complete the step once";
        EXPECT_FALSE(canvas.ActiveSelf());
        ASSERT_FALSE(outcomes.empty());
        // Only the first outcome is compared, since the second press may report one of its own.
        EXPECT_EQ(outcomes.front(), fails ? LoginRes::Failed : LoginRes::Success);
        services::GameServices::Auth().Behaviour.Fail = false;
        // The old step is destroyed and a frame run before the next pass builds its own.
        engine::Runtime::Destroy(root);
        Frames(1);
    }
}

TEST_F(SignInTest, AFailedCachedSignInShowsTheCanvas) {
    StartBackend();
    SignIn();
    services::GameServices::Auth().SignOut();
    // Switched on only after the sign-in above, which needs a working service to leave a session
    // behind.
    services::GameServices::Auth().Behaviour.Fail = true;
    engine::Entity& root = MakeLoginStep();
    // Zero completions: after the failed attempt the step stays open and waits for a button.
    EXPECT_EQ(RunStep(*root.GetComponent<LoginRunner>()), 0);
    EXPECT_TRUE(root.Find("Canvas")->ActiveSelf());
    EXPECT_TRUE(Logged("Login: failed"));
}

TEST_F(SignInTest, ASignInByButtonClearsTheSyncFlagOnlyWhenItSucceeds) {
    StartBackend();
    engine::Entity& root = MakeLoginStep();
    // The login step is not run here, so the canvas is opened by hand to bring its buttons to
    // life.
    root.Find("Canvas")->SetActive(true);
    auto& guest = *root.Find("Canvas/Guest")->GetComponent<GuestLoginButtonButton>();
    HubLogin::SetHasSyncedCloudData(true);
    services::GameServices::Auth().Behaviour.Fail = true;
    guest.UIButton()->Press();
    Frames(5);
    EXPECT_TRUE(HubLogin::HasSyncedCloudData()) << "a failed press changes nothing";
    services::GameServices::Auth().Behaviour.Fail = false;
    // Starts as true, so a false can only come from the listener, which reads the flag at the
    // moment it is told.
    bool flagWhenTold = true;
    guest.OnLoginComplete.Add(nullptr, [&](LoginRes) { flagWhenTold = HubLogin::HasSyncedCloudData(); });
    guest.UIButton()->Press();
    Frames(5);
    EXPECT_FALSE(HubLogin::HasSyncedCloudData());
    EXPECT_FALSE(flagWhenTold) << "cleared before the listeners hear of the sign-in";

    // Marks the button as signed in: it stops taking presses, and its two labels change places.
    guest.SetButtonSignInSuccess(true);
    EXPECT_FALSE(guest.UIButton()->Interactable());
    EXPECT_FALSE(root.Find("Canvas/Guest/SignIn")->ActiveSelf());
    EXPECT_TRUE(root.Find("Canvas/Guest/SignedIn")->ActiveSelf());
}

TEST_F(SignInTest, ThePlatformButtonSignsInSilentlyWithARememberedAccount) {
    StartBackend();
    // This file in the device folder is the remembered account, with the account name as its
    // content. It has to exist before the press, which looks for it first.
    engine::AtomicFile::Write(folder / "device/provider-google-play-games", std::string_view("ann"), 0600);
    engine::Entity& root = MakeLoginStep();
    root.Find("Canvas")->SetActive(true);
    auto& google = *root.Find("Canvas/Google")->GetComponent<GoogleLoginButtonButton>();
    std::vector<std::string> heard;
    google.OnLoginStart.Add(nullptr, [&] { heard.push_back("start"); });
    google.OnLoginComplete.Add(nullptr, [&](LoginRes r) { heard.push_back(LoginResName(r)); });
    google.UIButton()->Press();
    Frames(10);
    // The whole list is compared, so the start must be told once, before the one result.
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "Success"}));
    std::string player = services::GameServices::Auth().PlayerId();
    EXPECT_EQ(services::GameServices::Backend().FindPlayerByAccount("google-play-games", "ann"), player);
    EXPECT_FALSE(Logged("Manually Authenticate"));
}

TEST_F(SignInTest, WithoutARememberedAccountThePlatformButtonAsksOncePerPress) {
    StartBackend();
    engine::Entity& root = MakeLoginStep();
    root.Find("Canvas")->SetActive(true);
    auto& google = *root.Find("Canvas/Google")->GetComponent<GoogleLoginButtonButton>();
    std::vector<LoginRes> outcomes;
    google.OnLoginComplete.Add(nullptr, [&](LoginRes r) { outcomes.push_back(r); });
    // Looks the card up afresh at each call, because a card is there only while the player is
    // being asked. With no card it returns an empty list, so the size checks fail cleanly before
    // anything is indexed.
    auto cardButtons = [] {
        auto cards = engine::SceneManager::FindAll<services::ServiceCard>();
        return cards.empty() ? std::vector<engine::Ref<engine::Button>>()
                             : cards.front()->GetEntity().GetComponentsInChildren<engine::Button>();
    };

    // Refused: the card's second button cancels.
    google.UIButton()->Press();
    Frames(5);
    ASSERT_EQ(cardButtons().size(), 2u);
    cardButtons()[1]->Press();
    Frames(5);
    EXPECT_EQ(outcomes, std::vector<LoginRes>{LoginRes::Failed});
    EXPECT_EQ(Count("SignInWithGooglePlayGamesAsync failed."), 1);
    EXPECT_TRUE(Logged("Login Unsuccessful"));

    // Named: the first signs in, and the device remembers the account for the next start.
    google.UIButton()->Press();
    Frames(5);
    ASSERT_EQ(cardButtons().size(), 2u);
    // The input field is not below the button, so the search goes up to the card's root first. The
    // name must be in place before the button is pressed.
    cardButtons().front()->GetEntity().Root().GetComponentInChildren<engine::InputField>()->SetText("bo");
    cardButtons()[0]->Press();
    Frames(5);
    // The last entry, because the list still holds the Failed of the first press.
    EXPECT_EQ(outcomes.back(), LoginRes::Success);
    EXPECT_EQ(services::GameServices::Backend().FindPlayerByAccount("google-play-games", "bo"),
              services::GameServices::Auth().PlayerId());
    // This press ends in success and still adds a line: without a remembered account the silent
    // attempt fails once per press, and only then does the card ask.
    EXPECT_EQ(Count("SignInWithGooglePlayGamesAsync failed."), 2);
}

} // namespace
} // namespace JX::Shell::ServicesTest
