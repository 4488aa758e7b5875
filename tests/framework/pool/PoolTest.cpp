/*
 * Exercises the entity pool, the borrowed collections, the command classes and the in-place
 * component lists. A pooled entity goes from a prototype through Alloc to the caller and back
 * through Release, which parks it inactive under the pool's own entity until the same prototype is
 * asked for again. Commands travel from a buffer or a provider to an executor, which hands itself
 * to the command's Accept. Destruction and delayed releases are checked after frames have run, and
 * a Ref is used wherever an entity may be gone by then.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "framework/commands/CommandBuffer.h"
#include "framework/commands/CommandRelay.h"
#include "framework/commands/ICommand.h"
#include "framework/commands/SendCommand.h"
#include "framework/pool/EntityPool.h"
#include "framework/pool/InPlaceList.h"
#include "framework/pool/PoolExtensions.h"

namespace framework::test {

/// Notes every command it is given.
class NotingExecutor : public engine::Component, public JX::FromBrel::Utils::ICommandExecutor {
public:
    static void Describe(engine::Type<NotingExecutor>&) {}
    // Hands control back to the command, which then decides what to do with this executor.
    void ExecuteCommand(JX::FromBrel::Utils::ICommand& command) override { command.Accept(*this); }
    std::vector<std::string> heard;
};

/// Tells the executor it is accepted by what it says.
class Say : public JX::FromBrel::Utils::ICommand {
public:
    explicit Say(std::string word) : word(std::move(word)) {}
    void Accept(JX::FromBrel::Utils::ICommandExecutor& executor) override {
        // An executor of another type is passed over silently, because the cast gives null.
        if (auto* noting = dynamic_cast<NotingExecutor*>(&executor)) noting->heard.push_back(word);
    }
    std::string word;
};

class SayingProvider : public JX::FromBrel::Utils::CommandProvider {
public:
    static void Describe(engine::Type<SayingProvider>&) {}
    std::shared_ptr<JX::FromBrel::Utils::ICommand> GetCommand() override { return std::make_shared<Say>("hello"); }
};

// The list is kept per element type, which is why the class passes itself to its base.
class Listed : public JX::FromBrel::Utils::InPlaceList<Listed> {
public:
    static void Describe(engine::Type<Listed>&) {}
};

} // namespace framework::test

ENGINE_REGISTER(framework::test::NotingExecutor)
ENGINE_REGISTER(framework::test::SayingProvider)
ENGINE_REGISTER(framework::test::Listed)

namespace framework::test {
namespace {

using engine::Entity;
using engine::Vector3;
using namespace JX::FromBrel::Utils;

class Pools : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Application::SetIsEditor(false);
        spark = &Entity::Create("Spark");
        // The prototype is inactive and away from the origin, so an active instance at zero shows
        // that Alloc set both itself instead of copying them.
        spark->GetTransform().SetPosition({5, 5, 0});
        spark->SetActive(false);
        holder = &Entity::Create("Holder");
        // Also off the origin: a world position of zero under this parent cannot come from a local
        // position left at zero.
        holder->GetTransform().SetPosition({1, 2, 0});
    }
    void TearDown() override {
        engine::Application::SetIsEditor(false);
        engine::Runtime::Reset();
    }
    static void Frame(double seconds = 1.0 / 60.0) { engine::Runtime::Frame(seconds); }
    static Entity& PoolEntity() { return EntityPool::Instance()->GetEntity(); }

    Entity* spark = nullptr;
    Entity* holder = nullptr;
};

TEST_F(Pools, AReleasedInstanceIsParkedAndHandedOutAgain) {
    Entity& first = EntityPool::Alloc(*spark, &holder->GetTransform());
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_EQ(first.Parent(), holder);
    EXPECT_EQ(first.GetTransform().Position(), Vector3::Zero()) << "the short form places it at the origin";
    EXPECT_EQ(first.GetTransform().Rotation(), engine::Quaternion::Identity());

    EntityPool::Release(&first);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_EQ(first.Parent(), &PoolEntity());
    Entity& again = EntityPool::Alloc(*spark, nullptr, {3, 0, 0}, engine::Quaternion::Euler(0, 0, 90));
    // The same address proves reuse. The null parent must also take the entity out from under the
    // pool.
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.Parent(), nullptr);
    EXPECT_NEAR(again.GetTransform().Position().x, 3.0f, 1e-5f);

    Entity& plain = Entity::Create("Plain");
    engine::Ref<Entity> plainRef(plain);
    // Plain did not come from Alloc, so no pool owns it and Release destroys it instead of parking
    // it.
    EntityPool::Release(&plain);
    Frame();
    EXPECT_FALSE(plainRef) << "what no pool handed out is destroyed";
}

TEST_F(Pools, ASecondReleaseOfAnInstanceDoesNothing) {
    engine::Ref<Entity> first(EntityPool::Alloc(*spark, nullptr));
    EntityPool::Release(first.Get());
    // If the entity were listed as free twice, the two Alloc calls below would both return it, and
    // two callers would share one entity.
    EntityPool::Release(first.Get());
    Frame();
    ASSERT_TRUE(first) << "still free in its pool";
    Entity& a = EntityPool::Alloc(*spark, nullptr);
    Entity& b = EntityPool::Alloc(*spark, nullptr);
    EXPECT_EQ(&a, first.Get());
    EXPECT_NE(&b, &a);
    EXPECT_TRUE(a.ActiveSelf() && b.ActiveSelf());
}

TEST_F(Pools, AParkedInstanceDestroyedByHandIsForgotten) {
    engine::Ref<Entity> first(EntityPool::Alloc(*spark, nullptr));
    EntityPool::Release(first.Get());
    // The pool still lists this entity as free when it dies. The next Alloc has to pass over the
    // dead entry and make a new one.
    engine::Runtime::Destroy(*first);
    Frame();
    ASSERT_FALSE(first);
    Entity& fresh = EntityPool::Alloc(*spark, nullptr);
    EXPECT_TRUE(fresh.ActiveSelf());
}

TEST_F(Pools, TheFirstAllocFixesTheSizeAndOverflowStaysParked) {
    engine::Ref<Entity> a(EntityPool::Alloc(*spark, nullptr, 1));
    // The pool for spark already has room for 1, so the 10000 given here has no effect.
    engine::Ref<Entity> b(EntityPool::Alloc(*spark, nullptr, 10000));
    // a goes back first and fills the single free place. b finds it taken and is parked outside
    // the free list, so c below is a, while d is neither a nor b but a new entity.
    EntityPool::Release(a.Get());
    EntityPool::Release(b.Get());
    Frame();
    ASSERT_TRUE(b) << "not kept for reuse, but not destroyed either";
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_EQ(b->Parent(), &PoolEntity());
    Entity& c = EntityPool::Alloc(*spark, nullptr);
    Entity& d = EntityPool::Alloc(*spark, nullptr);
    EXPECT_EQ(&c, a.Get());
    EXPECT_NE(&d, b.Get());
}

TEST_F(Pools, ADelayedReleaseWaitsForGameTime) {
    Entity& first = EntityPool::Alloc(*spark, &holder->GetTransform());
    EntityPool::Release(&first, 0.5f);
    // 25 frames of 0.01 make 0.25 seconds, half the delay. The 30 frames further down bring it to
    // 0.55, far enough past 0.5 that rounding in the sum does not matter.
    for (int i = 0; i < 25; ++i)
        Frame(0.01);
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_EQ(first.Parent(), holder);
    for (int i = 0; i < 30; ++i)
        Frame(0.01);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_EQ(first.Parent(), &PoolEntity());
}

TEST_F(Pools, BorrowedCollectionsComeFilledAndGoBackEmpty) {
    std::vector<int> none = PoolExtensions::AllocList(std::vector<int>{});
    EXPECT_TRUE(none.empty());
    // Giving back an empty list is allowed.
    PoolExtensions::Release(none);
    std::vector<int> list = PoolExtensions::AllocList(std::vector<int>{3, 1, 2});
    EXPECT_EQ(list, (std::vector<int>{3, 1, 2}));
    // Release takes the vector by reference and empties it, so the caller is left without elements
    // while the storage returns to the pool.
    PoolExtensions::Release(list);
    EXPECT_TRUE(list.empty());
    std::vector<int> reused = ListPool<int>::Get();
    EXPECT_TRUE(reused.empty());
    // Room for the three numbers above remains although the list is empty, so a borrower saves the
    // allocation.
    EXPECT_GE(reused.capacity(), 3u) << "the storage came back";
    auto set = PoolExtensions::AllocHashSet(std::vector<int>{1, 1, 2});
    // The repeated 1 collapses, leaving 1 and 2.
    EXPECT_EQ(set.size(), 2u);
    PoolExtensions::Release(set);
}

TEST_F(Pools, ACommandBufferRunsEveryCommandInOrderEachTimeAndRefusesChangesWhileRunning) {
    Entity& target = Entity::Create("Target");
    NotingExecutor& executor = target.AddComponent<NotingExecutor>();
    CommandBuffer buffer;
    buffer.ExecuteOn(&executor);
    buffer.Issue(std::make_shared<Say>("a"));
    buffer.Issue(std::make_shared<Say>("b"));
    // Without an executor nothing runs and nothing is dropped; the two calls that follow each
    // replay a and b.
    buffer.ExecuteOn(nullptr);
    buffer.ExecuteOn(&executor);
    buffer.ExecuteOn(&executor);
    EXPECT_EQ(executor.heard, (std::vector<std::string>{"a", "b", "a", "b"}));

    // A command that issues another into the buffer that runs it.
    class Grow : public ICommand {
    public:
        explicit Grow(CommandBuffer& buffer) : buffer(buffer) {}
        void Accept(ICommandExecutor&) override { buffer.Issue(std::make_shared<Say>("late")); }
        CommandBuffer& buffer;
    };
    buffer.Issue(std::make_shared<Grow>(buffer));
    // Grow calls Issue from inside ExecuteOn. The buffer refuses with a logic_error, which passes
    // out through the running ExecuteOn.
    EXPECT_THROW(buffer.ExecuteOn(&executor), std::logic_error);
    // Called right after a run that was cut short, so emptying must still work then.
    buffer.OnBeforeReturnToPool();
    EXPECT_TRUE(buffer.Commands().empty());
}

TEST_F(Pools, SendersAndRelaysReachTheFirstExecutorOrNothing) {
    Entity& sender = Entity::Create("Sender");
    SendCommand& send = sender.AddComponent<SendCommand>();
    Entity& bare = Entity::Create("Bare");
    // Nothing arrives from these first three sends: the first has no provider yet, the second
    // reaches an entity without an executor and the third has no target.
    send.Send(&bare);
    send._provider = engine::Ref<CommandProvider>(sender.AddComponent<SayingProvider>());
    send.Send(&bare);
    send.Send(nullptr);

    Entity& target = Entity::Create("Target");
    NotingExecutor& executor = target.AddComponent<NotingExecutor>();
    Entity& relayEntity = Entity::Create("Relay");
    CommandRelay& relay = relayEntity.AddComponent<CommandRelay>();
    relay._relay = engine::Ref<engine::Component>(executor);
    // Once through the relay and once directly, which accounts for the two entries expected.
    send.Send(&relayEntity);
    send.Send(&target);
    EXPECT_EQ(executor.heard, (std::vector<std::string>{"hello", "hello"}));

    std::vector<std::string> errors;
    int id = engine::Log::AddListener([&](const engine::LogMessage& m) {
        if (m.level == engine::LogLevel::Error) errors.emplace_back(m.text);
    });
    // A Transform is a component but not an executor. The field accepts it, and OnValidate reports
    // it under the entity's name.
    relay._relay = engine::Ref<engine::Component>(bare.GetTransform());
    relay.OnValidate();
    engine::Log::RemoveListener(id);
    EXPECT_EQ(errors, (std::vector<std::string>{"Relay Bare needs to implement ICommandExecutor"}));
}

TEST_F(Pools, InPlaceListsHoldTheLiveComponentsInTheOrderTheyWereMade) {
    std::vector<std::string> removed;
    // The event is static and outlives the test, while the handler refers to a local vector.
    // Clear() at the end is needed so that no later removal writes to it.
    Listed::OnElementWillRemove.Add(nullptr, [&](Listed& listed) { removed.push_back(listed.Name()); });
    Listed& a = Entity::Create("A").AddComponent<Listed>();
    Listed& b = Entity::Create("B").AddComponent<Listed>();
    EXPECT_EQ(std::vector<Listed*>(Listed::All().begin(), Listed::All().end()), (std::vector<Listed*>{&a, &b}));
    engine::Runtime::Destroy(a.GetEntity());
    Frame();
    // The handler could still read the name, so the event comes before the component is gone.
    EXPECT_EQ(removed, std::vector<std::string>{"A"});
    EXPECT_EQ(std::vector<Listed*>(Listed::All().begin(), Listed::All().end()), (std::vector<Listed*>{&b}));
    Listed::OnElementWillRemove.Clear();
}

} // namespace
} // namespace framework::test
