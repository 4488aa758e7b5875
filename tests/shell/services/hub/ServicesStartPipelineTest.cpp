/*
 * Runs the start-up steps of the ServicesStart template through to a final marker step, once with
 * the backend and the consent service failing and once with both working. EndStep counts its own
 * runs, which tells a finished start from one still waiting. With the backend up, a new player is
 * held at the sign-in canvas, so that test runs frames both before and after pressing the guest
 * button.
 */
#include "../ServicesFixture.h"
#include "engine/ui/Button.h"
#include "shell/services/ads/GoogleUmpAdapter.h"
#include "shell/services/hub/HubServiceManager.h"
#include "shell/services/login/HubLogin.h"
#include "shell/services/login/LoginRunner.h"
#include "shell/startup/CoreStarter.h"
#include "support/SourceFolder.h"

namespace JX::Shell::ServicesTest {

// The step after the services: reaching it means the start went through them.
class EndStep : public RunnerBase {
public:
    static void Describe(engine::Type<EndStep>& type) { type.Base<RunnerBase>(); }
    bool ShouldRun(const RunnerConfig&) override { return true; }
    // Static because the step is created with the template and the tests hold no instance of it;
    // SetUp sets it back to zero.
    static inline int Reached = 0;

protected:
    void OnRun() override {
        ++Reached;
        CompleteRunner();
    }
};

} // namespace JX::Shell::ServicesTest

// Stands outside the namespace, hence the full type name and the namespace reopened below.
ENGINE_REGISTER(JX::Shell::ServicesTest::EndStep)

namespace JX::Shell::ServicesTest {
namespace {

namespace services = engine::services;

class ServicesStartPipelineTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Mounted before Start is called, since the template is loaded by a path inside this
        // folder.
        engine::Content::Mount(::test::SourceFolder() + "/tests/fixtures/shell/services");
        EndStep::Reached = 0;
    }
    void TearDown() override {
        CoreStarter::DestroySingleton();
        ServicesFixture::TearDown();
    }
    static engine::Entity& Start() {
        return engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/ServicesStart"));
    }
};

TEST_F(ServicesStartPipelineTest, WithTheBackendDownTheStartGoesThroughEveryServiceStep) {
    services::GameServices::InitializationBehaviour().Fail = true;
    // Consent has a failure switch of its own; failing initialisation alone would leave that step
    // working.
    services::Consent::Behaviour().Fail = true;
    Start();
    Frames(30);
    // Exactly one: zero would mean a step that never completed, two a step that let the chain go
    // on twice.
    EXPECT_EQ(EndStep::Reached, 1);
    EXPECT_FALSE(HubServiceManager::IsInitialized());
    EXPECT_FALSE(services::GameServices::Auth().IsSignedIn());
}

TEST_F(ServicesStartPipelineTest, WithTheBackendUpANewPlayerSignsInAsAGuestOnTheCanvas) {
    engine::Entity& starter = Start();
    Frames(30);
    ASSERT_EQ(EndStep::Reached, 0) << "waiting on the sign-in canvas";
    engine::Entity& canvas = *starter.Find("Login/Canvas");
    ASSERT_TRUE(canvas.ActiveSelf());
    starter.Find("Login/Canvas/Guest")->GetComponent<engine::Button>()->Press();
    Frames(30);
    EXPECT_EQ(EndStep::Reached, 1);
    EXPECT_FALSE(canvas.ActiveSelf());
    EXPECT_TRUE(services::GameServices::Auth().IsSignedIn());
    EXPECT_TRUE(services::GameServices::Events().IsCollecting());
    EXPECT_EQ(StoredPrefs::Store().GetString(GoogleUmpAdapter::ConsentInfoKey), "user_accepted");
}

} // namespace
} // namespace JX::Shell::ServicesTest
