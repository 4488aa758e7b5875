/*
 * Tests the singleton bases for components, data assets and plain classes by declaring small
 * services that differ in their settings and watching when an instance is found, made, kept or
 * forgotten. The fixture starts each test from a reset runtime with the kernel fixture folder
 * mounted, and the expected template and asset values come from there. Whether a service outlives
 * its scene is read from the scene its entity sits in, and checked again by loading another scene
 * over it. Results that must outlast the object producing them are held in static counters, which
 * the tests zero before use.
 */
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/core/Scene.h"
#include "framework/kernel/SingleBehaviour.h"
#include "framework/kernel/SingleDataAsset.h"
#include "framework/kernel/Singleton.h"
#include "support/SourceFolder.h"

namespace JX::FromBrel::Utils {
namespace {

using engine::Application;
using engine::Entity;
using engine::Ref;
using engine::Runtime;
using engine::SceneManager;

// With these settings Instance() only looks for a component and answers with an empty reference
// when there is none. CreateSingleton() forces one, which then lives and dies with its scene.
class InSceneService : public SingleBehaviour<InSceneService, InSceneSingleBehaviourSettings> {
public:
    static void Describe(engine::Type<InSceneService>&) {}
};

class KeptService : public SingleBehaviour<KeptService, NoResourceSingleBehaviourSettings> {
public:
    static void Describe(engine::Type<KeptService>&) {}
};

// The settings take the service itself as their argument. A clone of the template carries volume
// 7, while a component added to a bare entity would keep the 0 below.
class TemplatedService : public SingleBehaviour<TemplatedService, DefaultSingleBehaviourSettings<TemplatedService>> {
public:
    static void Describe(engine::Type<TemplatedService>& type) { type.Field("volume", &TemplatedService::volume); }
    int volume = 0;
};

class PlayingOnlyService : public SingleBehaviour<PlayingOnlyService, OnPlayingNoResourceSingleBehaviourSettings> {
public:
    static void Describe(engine::Type<PlayingOnlyService>&) {}
};

class AutoService : public SingleBehaviour<AutoService, InSceneAutoCreateSingleBehaviourSettings> {
public:
    static void Describe(engine::Type<AutoService>&) {}
};

/// Asks for a service while its scene is torn down at quit.
class QuitWatcher : public engine::Component {
public:
    static void Describe(engine::Type<QuitWatcher>&) {}
    static inline int asked = 0;
    static inline int found = 0;

private:
    // Counting the call before the lookup separates "asked and got nothing" from "was not torn
    // down at all": the test wants asked at 1 and found at 0.
    void OnDestroy() override {
        ++asked;
        if (AutoService::Instance()) ++found;
    }
};

class KernelTuning : public SingleDataAsset<KernelTuning> {
public:
    static void Describe(engine::Type<KernelTuning>& type) { type.Field("speed", &KernelTuning::speed); }
    void Initialize() override { ++initialized; }
    void Uninitialize() override { ++uninitialized; }
    float speed = 0;
    // Kept per object, so a reloaded asset starts again at 0 and a reading of 1 proves that
    // Initialize ran once on the new object.
    int initialized = 0;
    // Counted beside the asset: once forgotten, nothing holds it any more.
    static inline int uninitialized = 0;
};

// Passed as the second template argument to replace the asset path. No such asset is in the
// mounted folder, so loading ends in a ContentError.
struct MissingPath {
    std::string Path() const { return "NoSuchTable"; }
};
class MissingTuning : public SingleDataAsset<MissingTuning, MissingPath> {
public:
    static void Describe(engine::Type<MissingTuning>&) {}
};

class Counter : public Singleton<Counter> {
public:
    void Initialize() override { ++made; }
    static inline int made = 0;
};

} // namespace
} // namespace JX::FromBrel::Utils

// The macro is used outside the namespaces with full names; the unnamed namespace can still be
// named from here because it belongs to this same translation unit. Counter is neither a component
// nor an asset and needs no entry.
ENGINE_REGISTER(JX::FromBrel::Utils::InSceneService)
ENGINE_REGISTER(JX::FromBrel::Utils::KeptService)
ENGINE_REGISTER(JX::FromBrel::Utils::TemplatedService)
ENGINE_REGISTER(JX::FromBrel::Utils::PlayingOnlyService)
ENGINE_REGISTER(JX::FromBrel::Utils::AutoService)
ENGINE_REGISTER(JX::FromBrel::Utils::QuitWatcher)
ENGINE_REGISTER(JX::FromBrel::Utils::KernelTuning)
ENGINE_REGISTER(JX::FromBrel::Utils::MissingTuning)

namespace JX::FromBrel::Utils {
namespace {

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        // Drops folders mounted by earlier tests, so asset names resolve against the kernel
        // fixtures alone.
        engine::Content::UnmountAll();
        engine::Content::Mount(test::SourceFolder() + "/tests/fixtures/framework/kernel");
        engine::InstallContentLayer();
    }
    void TearDown() override {
        // Restores the flag that the play test clears, so leaving that test early cannot put later
        // ones outside play.
        Application::SetIsPlaying(true);
        Runtime::Reset();
    }
    // Ends every scene but the kept one, as a single scene load does.
    static void ChangeScene() {
        SceneManager::Create("Next", engine::LoadMode::Single);
        Runtime::Frame(0.016);
    }
    static bool IsKept(const engine::Component& component) {
        return component.GetEntity().GetScene().Name() == "KeptAcrossScenes";
    }
};

TEST_F(SingletonTest, InSceneSettingsMakeNothingUnlessForced) {
    EXPECT_FALSE(InSceneService::Instance());
    EXPECT_FALSE(InSceneService::HasInstance());
    // Searching the scenes directly rules out a component that was made but not reported by the
    // singleton.
    EXPECT_FALSE(SceneManager::FindFirst<InSceneService>(true)) << "nothing was made";

    Ref<InSceneService> made = InSceneService::CreateSingleton();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetEntity().Name(), "[single]_InSceneService");
    EXPECT_FALSE(IsKept(*made));
    EXPECT_EQ(InSceneService::Instance(), made);

    ChangeScene();
    // made is a Ref, which turns false once its component is destroyed, so it can still be tested
    // here.
    EXPECT_FALSE(made) << "a non-surviving instance dies with its scene";
    EXPECT_FALSE(InSceneService::HasInstance());
}

TEST_F(SingletonTest, FindsAnInactiveInstanceAndMarksItOnlyThroughInstance) {
    Entity& holder = Entity::Create("holder");
    holder.SetActive(false);
    auto& placed = holder.AddComponent<KeptService>();

    // HasInstance() caches the component it finds without marking it, even on an inactive entity.
    // The Instance() call below then takes the cached one and skips the marking too, so the order
    // of these two calls matters.
    EXPECT_TRUE(KeptService::HasInstance());
    EXPECT_FALSE(IsKept(placed)) << "HasInstance never marks survival";
    EXPECT_EQ(KeptService::Instance().Get(), &placed);
    EXPECT_FALSE(IsKept(placed)) << "a cached instance is returned as it is";

    KeptService::DestroySingleton();
    // Asked before a frame has run, so the component must be missed even if its destruction is
    // still pending.
    EXPECT_FALSE(KeptService::HasInstance()) << "a destroyed instance is forgotten and no longer found";
    Runtime::Frame(0.016);

    Entity& second = Entity::Create("second");
    auto& other = second.AddComponent<KeptService>();
    // Nothing is cached now, so Instance() does the finding itself, and that is the path that
    // moves the entity to the kept scene.
    EXPECT_EQ(KeptService::Instance().Get(), &other);
    EXPECT_TRUE(IsKept(other)) << "the first Instance marks a found instance to survive";
    ChangeScene();
    EXPECT_EQ(KeptService::Instance().Get(), &other);
}

TEST_F(SingletonTest, TemplateIsClonedOnceAndSurvivesSceneChanges) {
    Ref<TemplatedService> first = TemplatedService::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->volume, 7) << "made from its template, not a bare entity";
    EXPECT_EQ(first->GetEntity().Name(), "Service From Template");
    EXPECT_EQ(TemplatedService::Instance(), first);
    // Comparing references alone would not reveal a stray second clone; counting the components
    // does.
    EXPECT_EQ(SceneManager::FindAll<TemplatedService>(true).size(), 1u);

    ChangeScene();
    ChangeScene();
    EXPECT_TRUE(first);
    EXPECT_EQ(TemplatedService::Instance(), first);
    EXPECT_EQ(SceneManager::FindAll<TemplatedService>(true).size(), 1u);
}

TEST_F(SingletonTest, CreateWithParentLeavesAnExistingInstanceWhereItIs) {
    Entity& parent = Entity::Create("parent");
    Ref<InSceneService> made = InSceneService::CreateSingleton(&parent.GetTransform());
    EXPECT_EQ(made->GetEntity().Parent(), &parent);

    Entity& elsewhere = Entity::Create("elsewhere");
    // The parent counts only when an instance is made. An existing one is returned and not moved.
    EXPECT_EQ(InSceneService::CreateSingleton(&elsewhere.GetTransform()), made);
    EXPECT_EQ(made->GetEntity().Parent(), &parent);
}

TEST_F(SingletonTest, OnPlayingSettingsMakeNothingOutsidePlay) {
    Application::SetIsPlaying(false);
    // The empty answer is not remembered: the same call succeeds as soon as playing is on again.
    EXPECT_FALSE(PlayingOnlyService::Instance());
    Application::SetIsPlaying(true);
    Ref<PlayingOnlyService> made = PlayingOnlyService::Instance();
    ASSERT_TRUE(made);
    EXPECT_TRUE(IsKept(*made));
}

TEST_F(SingletonTest, NothingIsMadeWhileTheGameQuits) {
    Entity::Create("watcher").AddComponent<QuitWatcher>();
    std::vector<std::string> errors;
    int listener = engine::Log::AddListener([&](const engine::LogMessage& m) {
        if (m.level == engine::LogLevel::Error) errors.emplace_back(m.text);
    });
    QuitWatcher::asked = QuitWatcher::found = 0;
    Runtime::Quit();
    // The listener writes to the local errors vector, so it has to go before that vector does.
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(QuitWatcher::asked, 1);
    EXPECT_EQ(QuitWatcher::found, 0);
    // The streamed message is evaluated only when the check fails, so front() is not reached on an
    // empty vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SingletonTest, DataAssetLoadsOnceAndAMissingOneIsTriedAgain) {
    KernelTuning::uninitialized = 0;
    KernelTuning& tuning = KernelTuning::Instance();
    EXPECT_EQ(tuning.speed, 2.5f);
    EXPECT_EQ(&KernelTuning::Instance(), &tuning);
    EXPECT_EQ(tuning.initialized, 1);

    KernelTuning::DestroySingleton();
    EXPECT_EQ(KernelTuning::uninitialized, 1);
    KernelTuning::TryPreloadInstance();
    // The preloaded object is the one handed out; a second Initialize on it would show as 2.
    EXPECT_EQ(KernelTuning::Instance().initialized, 1) << "a fresh load is initialised once";
    KernelTuning::DestroySingleton();

    EXPECT_THROW(MissingTuning::Instance(), engine::ContentError);
    // Repeated because a failed load must leave nothing cached: the second call tries again and
    // throws again.
    EXPECT_THROW(MissingTuning::Instance(), engine::ContentError);
}

TEST_F(SingletonTest, PlainSingletonIsMadeAgainAfterDestruction) {
    // Clears any instance the process already holds. The count is zeroed afterwards so that it
    // covers just the instances made below.
    Counter::DestroySingleton();
    EXPECT_FALSE(Counter::HasInstance());
    Counter::made = 0;
    Counter& first = Counter::Instance();
    EXPECT_EQ(&Counter::Instance(), &first);
    EXPECT_EQ(Counter::made, 1);
    Counter::DestroySingleton();
    EXPECT_FALSE(Counter::HasInstance());
    Counter::Instance();
    // The count proves a new object; its address could not, since freed memory may be reused.
    EXPECT_EQ(Counter::made, 2);
    Counter::DestroySingleton();
}

} // namespace
} // namespace JX::FromBrel::Utils
