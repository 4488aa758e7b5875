/*
 * Sends messages by id to receivers that record each call, and checks order, arguments, failures,
 * changes made during a send, and receivers whose entity is gone. The fixture owns a fresh centre
 * for each test, while the list of calls is static and emptied in set-up. Failures are read from
 * the engine's error log, since Send does not let them out. The last test uses a WeakActionList
 * directly, whose Invoke passes the exception to the caller and stops there.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "framework/kernel/Lg.h"
#include "framework/kernel/LogWriter.h"
#include "framework/kernel/MessageCenter.h"
#include "framework/kernel/PersistentData.h"
#include "support/SourceFolder.h"

namespace JX::Message {
namespace {

using engine::Entity;
using engine::Runtime;

std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

/// Hears messages and writes down who heard what.
class Listener : public engine::Component {
public:
    static void Describe(engine::Type<Listener>&) {}
    void OnPing() { Heard().push_back(Name()); }
    void OnCoins(int coins, std::string reason) { Heard().push_back(Name() + ":" + std::to_string(coins) + reason); }
    void Fail() {
        // Recorded before the throw, so the list shows that the receiver was reached although its
        // call failed.
        Heard().push_back(Name() + "!");
        throw std::runtime_error(Name() + " fell over");
    }
    // Joins a second listener while the message runs, and sends it again once from inside.
    void Nest() {
        Heard().push_back(Name());
        // The post-increment lets just the first call pass: it sees 0 and sends again, the inner
        // call sees 1 and returns. Without this the two would recurse endlessly. The depth is not
        // set back, so in later sends Nest merely records its name.
        if (depth++ > 0) return;
        center->AddReceiver("ping", late, &Listener::OnPing);
        center->Send("ping");
    }
    // Removes `victim` before its turn and adds `late`, which waits for the next send.
    void Meddle() {
        Heard().push_back(Name());
        center->RemoveReceiver("ping", victim, &Listener::OnPing);
        center->AddReceiver("ping", late, &Listener::OnPing);
    }
    // Plain pointers that the test fills in before sending. Nest uses center and late, Meddle uses
    // all three, so none of these may be null when they run.
    MessageCenter* center = nullptr;
    Listener* late = nullptr;
    Listener* victim = nullptr;
    int depth = 0;
};

// A free function has no owning component, so its registration does not end with an entity.
void StaticPing() {
    Heard().push_back("static");
}

} // namespace
} // namespace JX::Message

ENGINE_REGISTER(JX::Message::Listener)

namespace JX::Message {
namespace {

class MessageCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        FromBrel::Utils::Lg::DestroySingleton();
        Heard().clear();
        engine::Log::SetEcho(false, false);
        _log = engine::Log::AddListener([this](const engine::LogMessage& m) {
            if (m.level == engine::LogLevel::Error) errors.emplace_back(m.text);
        });
    }
    void TearDown() override {
        engine::Log::RemoveListener(_log);
        engine::Log::SetEcho(false, true);
        Runtime::Reset();
    }
    static Listener& Make(const char* name) { return Entity::Create(name).AddComponent<Listener>(); }

    MessageCenter center;
    std::vector<std::string> errors;

private:
    int _log = 0;
};

TEST_F(MessageCenterTest, AThrowingReceiverOfThreeIsLoggedToTheFileAndDropped) {
    auto folder = std::filesystem::temp_directory_path() / ("kernel-messages-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The folder is set before the writer template is instantiated, so the writer finds it when it
    // opens its file.
    FromBrel::Utils::PersistentData::SetFolder(folder.string());
    engine::Content::UnmountAll();
    engine::Content::Mount(test::SourceFolder() + "/tests/fixtures/framework/kernel");
    engine::InstallContentLayer();
    engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/ErrorLogWriter"));

    Listener& first = Make("first");
    Listener& second = Make("second");
    Listener& third = Make("third");
    center.AddReceiver("ping", &first, &Listener::OnPing);
    center.AddReceiver("ping", &second, &Listener::Fail);
    center.AddReceiver("ping", &third, &Listener::OnPing);

    EXPECT_NO_THROW(center.Send("ping"));
    center.Send("ping");
    // The first send goes on past the failing receiver to third. By the second send the failing
    // one is gone, which leaves five calls and a single error.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"first", "second!", "third", "first", "third"}));
    EXPECT_EQ(errors, (std::vector<std::string>{"second fell over"}));

    std::ifstream file(folder / "GameLogs.txt");
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str().rfind("second fell over\n", 0), 0u) << text.str();
    // Done here ahead of TearDown, so that the writer's scene is reset before its folder is
    // deleted.
    Runtime::Reset();
    std::filesystem::remove_all(folder);
}

TEST_F(MessageCenterTest, ArgumentsArriveByPositionAndMisfitsFailLikeAnyReceiver) {
    Listener& fits = Make("fits");
    Listener& misfit = Make("misfit");
    center.AddReceiver("coins", &fits, &Listener::OnCoins);
    // OnPing takes no parameters but two are sent, so the call fails before its body runs. That is
    // why misfit has no entry in the list, only one error from the first send.
    center.AddReceiver("coins", &misfit, &Listener::OnPing);
    center.Send("coins", 30, "sold");
    center.Send("coins", 5, "gift");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"fits:30sold", "fits:5gift"}));
    EXPECT_EQ(errors.size(), 1u) << "the receiver without parameters fails once and is dropped";
}

TEST_F(MessageCenterTest, AddingAndRemovingDuringASendTakeEffectAsPromised) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    Listener& c = Make("c");
    Listener& meddler = Make("meddler");
    meddler.center = &center;
    meddler.victim = &b;
    meddler.late = &c;
    center.AddReceiver("ping", &a, &Listener::OnPing);
    center.AddReceiver("ping", &meddler, &Listener::Meddle);
    center.AddReceiver("ping", &b, &Listener::OnPing);

    // a runs, then the meddler takes b out before its turn and adds c. c waits for the next send,
    // so two calls are recorded.
    center.Send("ping");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"a", "meddler"}));
    Heard().clear();
    // Without this the meddler would run in the next send too, and add c once more.
    center.RemoveReceiver("ping", &meddler, &Listener::Meddle);
    center.Send("ping");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(MessageCenterTest, RemovalRules) {
    Listener& a = Make("a");
    // Until the next send the new receiver is merely pending, and it can be withdrawn in that
    // state without a log entry.
    center.AddReceiver("ping", &a, &Listener::OnPing);
    center.RemoveReceiver("ping", &a, &Listener::OnPing);
    EXPECT_TRUE(errors.empty()) << "a pending receiver is taken out silently";
    center.Send("ping");
    EXPECT_TRUE(Heard().empty());

    // Duplicates are not merged: both entries join at the send and the receiver runs twice.
    // Removal matches by receiver and method, so one call takes out both.
    center.AddReceiver("ping", &a, &Listener::OnPing);
    center.AddReceiver("ping", &a, &Listener::OnPing);
    center.Send("ping");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"a", "a"})) << "a duplicate is called twice";
    center.RemoveReceiver("ping", &a, &Listener::OnPing);
    center.Send("ping");
    EXPECT_EQ(Heard().size(), 2u) << "one removal clears both entries";
    // The id is known by now but holds no matching entry, so this logs an error, unlike the id
    // below that was never registered.
    center.RemoveReceiver("ping", &a, &Listener::OnPing);
    EXPECT_EQ(errors, (std::vector<std::string>{"No receiver entry removed"}));

    center.Send("nobody");
    center.RemoveReceiver("nobody", &a, &Listener::OnPing);
    // Still the one error from the removal above; the two calls on "nobody" added none.
    EXPECT_EQ(errors.size(), 1u) << "an unknown id does nothing and logs nothing";
}

TEST_F(MessageCenterTest, DestroyedReceiversAreSkippedAndStaticOnesStay) {
    Listener& doomed = Make("doomed");
    center.AddReceiver("ping", &doomed, &Listener::OnPing);
    center.AddReceiver("ping", &StaticPing);
    engine::SceneManager::Create("Next", engine::LoadMode::Single);
    // The scene change in Single mode and this frame take the entity away without any call to
    // RemoveReceiver, so the send itself has to notice that the receiver is gone.
    Runtime::Frame(0.016);
    center.Send("ping");
    // Sending again shows that passing over the dead receiver did not disturb the entry of the
    // static one.
    center.Send("ping");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"static", "static"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(MessageCenterTest, ANestedSendOnTheSameListLosesNoEntry) {
    Listener& nest = Make("nest");
    Listener& late = Make("late");
    Listener& after = Make("after");
    nest.center = &center;
    nest.late = &late;
    center.AddReceiver("ping", &nest, &Listener::Nest);
    center.AddReceiver("ping", &after, &Listener::OnPing);

    center.Send("ping");
    // The inner send walks nest, after and the new late; the outer goes on with after.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"nest", "nest", "after", "late", "after"}));
    Heard().clear();
    // The depth is 1 by now, so Nest does not send again. late joined during the first round and
    // is called once, at the end.
    center.Send("ping");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"nest", "after", "late"}));
}

} // namespace
} // namespace JX::Message

namespace JX::FromBrel::Utils {
namespace {

TEST(WeakActionListTest, TheThrowingFormStopsAtTheFailureAndKeepsEveryEntry) {
    // There is no fixture here, so the runtime is reset by hand at both ends, and the shared list
    // is cleared before the first call.
    engine::Runtime::Reset();
    auto& before = engine::Entity::Create("before").AddComponent<Message::Listener>();
    auto& failing = engine::Entity::Create("failing").AddComponent<Message::Listener>();
    auto& after = engine::Entity::Create("after").AddComponent<Message::Listener>();
    WeakActionList list;
    list.Add(&before, &Message::Listener::OnPing);
    list.Add(&failing, &Message::Listener::Fail);
    list.Add(&after, &Message::Listener::OnPing);
    Message::Heard().clear();
    EXPECT_THROW(list.Invoke(), std::runtime_error);
    // The second call fails at the same place, which proves that the failing entry was kept. A
    // MessageCenter would have dropped it after the first failure. after is not reached in either
    // round.
    EXPECT_THROW(list.Invoke(), std::runtime_error);
    EXPECT_EQ(Message::Heard(), (std::vector<std::string>{"before", "failing!", "before", "failing!"}));
    EXPECT_EQ(list.Count(), 3);
    engine::Runtime::Reset();
}

} // namespace
} // namespace JX::FromBrel::Utils
