/*
 * Checks in which order a sorted list of callbacks runs and how it copes with failures and with
 * changes. Components are added with a group and an order, Invoke runs them, and each Step writes
 * its name into one shared list that the tests compare with the expected sequence. The fixture
 * empties that list before each test and turns log echo down while callbacks fail on purpose.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "framework/kernel/Lg.h"
#include "framework/kernel/SortedAction.h"

namespace JX::FromBrel::Utils {
namespace {

using Group = SortedActionAttribute::Group;

// A function-local static, made on the first call, so the list outlives the components that write
// to it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

/// A step of the scene's start that writes its name down when it runs.
class Step : public engine::Component {
public:
    static void Describe(engine::Type<Step>&) {}
    void Run() { Calls().push_back(Name()); }
    void Fail() {
        // Written before the throw, so the mark "!" shows that the callback was reached although
        // it failed.
        Calls().push_back(Name() + "!");
        throw std::runtime_error("step failed");
    }
};

} // namespace
} // namespace JX::FromBrel::Utils

ENGINE_REGISTER(JX::FromBrel::Utils::Step)

namespace JX::FromBrel::Utils {
namespace {

class SortedActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        Calls().clear();
        engine::Log::SetEcho(false, false);
    }
    void TearDown() override {
        engine::Log::SetEcho(false, true);
        engine::Runtime::Reset();
    }
    static Step& Make(const char* name) { return engine::Entity::Create(name).AddComponent<Step>(); }
};

TEST_F(SortedActionTest, RunsByGroupAndOrderKeepingAddingOrderForTies) {
    SortedAction action;
    // Added out of order on purpose. Without an attribute a callback ranks as Default with order
    // 0, so the plain ones come before default+1 and keep their adding order among themselves.
    action.Add(&Make("default+1"), &Step::Run, SortedActionAttribute(Group::Default, 1));
    action.Add(&Make("plain1"), &Step::Run);
    action.Add(&Make("last"), &Step::Run, SortedActionAttribute(Group::Last));
    action.Add(&Make("plain2"), &Step::Run);
    action.Add(&Make("first-3"), &Step::Run, SortedActionAttribute(Group::First, -3));
    action.Add(&Make("plain3"), &Step::Run);
    action.Invoke();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"first-3", "plain1", "plain2", "plain3", "default+1", "last"}));
    // Group and order fold into one number: Last contributes 200000 and the order adds 5.
    EXPECT_EQ(SortedActionAttribute(Group::Last, 5).GetOrder(), 200005);
}

TEST_F(SortedActionTest, RemovesOneRegistrationAndSurvivesFailures) {
    SortedAction action;
    Step& twice = Make("twice");
    Step& failing = Make("failing");
    Step& after = Make("after");
    action.Add(&twice, &Step::Run);
    action.Add(&twice, &Step::Run);
    action.Add(&failing, &Step::Fail);
    action.Add(&after, &Step::Run);
    // Takes away one of the two equal registrations, so "twice" still runs once per Invoke.
    action.Remove(&twice, &Step::Run);
    // Matches no registration, because target and method must both fit; after keeps its Run.
    action.Remove(&after, &Step::Fail);

    int errors = 0;
    int listener = engine::Log::AddListener([&](const engine::LogMessage& m) {
        if (m.level == engine::LogLevel::Error) ++errors;
    });
    action.Invoke();
    action.Invoke();
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"twice", "failing!", "after", "twice", "failing!", "after"}));
    EXPECT_EQ(errors, 2) << "the failing callback is logged once a run and stays";
}

TEST_F(SortedActionTest, RemovesEveryCallbackOfTheChosenTargets) {
    SortedAction action;
    Step& gone = Make("gone");
    Step& kept = Make("kept");
    action.Add(&gone, &Step::Run);
    action.Add(&kept, &Step::Run);
    action.Add(&gone, &Step::Fail);
    // The leading + turns the lambda into a plain function pointer. Such a callback has no target,
    // so RemoveTargets leaves it alone.
    action.Add(+[] { Calls().push_back("static"); });
    action.RemoveTargets([&](const engine::Object& target) { return &target == &gone; });
    action.Invoke();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"kept", "static"}));
    EXPECT_EQ(action.Count(), 2);
}

TEST_F(SortedActionTest, ChangesDuringARunCountFromTheNext) {
    SortedAction action;
    Step& late = Make("late");
    Step& first = Make("first");
    Step& removed = Make("removed");
    action.Add(&first, &Step::Run);
    action.Add(&removed, &Step::Run);
    // Through a static hop, the first run adds late and removes removed.
    static SortedAction* target = nullptr;
    static Step* lateStep = nullptr;
    static Step* removedStep = nullptr;
    target = &action;
    lateStep = &late;
    removedStep = &removed;
    action.Add(
        +[] {
            target->Add(lateStep, &Step::Run);
            target->Remove(removedStep, &Step::Run);
        },
        SortedActionAttribute(Group::First));
    // The hop is in group First and runs ahead of the others, yet removed still runs and late does
    // not: a run works through the callbacks as they stood when it began.
    action.Invoke();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"first", "removed"}));
    Calls().clear();
    engine::Runtime::Destroy(first.GetEntity());
    // The frame completes the destruction, so the next run meets a registration whose target is
    // gone.
    engine::Runtime::Frame(0.016);
    action.Invoke();
    // The hop adds late once more; that one waits for the next run. The destroyed first is skipped.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"late"}));
}

} // namespace
} // namespace JX::FromBrel::Utils
