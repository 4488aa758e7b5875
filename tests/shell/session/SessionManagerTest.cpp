#include <gtest/gtest.h>

#include "../services/RealTime.h"
#include "engine/storage/TemporaryFolder.h"
#include "framework/kernel/PersistentData.h"
#include "shell/base/StoredPrefs.h"
#include "shell/session/SessionManager.h"

namespace JX::Shell {
namespace {

/// Stored preferences of their own and a real-time clock the test moves.
class SessionManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        FromBrel::Utils::PersistentData::SetFolder(_folder.Path());
        StoredPrefs::Reopen();
        ServicesTest::SetRealTimeSource([this] { return now; });
        SessionManager::Reset();
    }
    void TearDown() override {
        ServicesTest::SetRealTimeSource({});
        StoredPrefs::Reopen();
    }
    // A new process on the same device.
    void Restart() {
        StoredPrefs::Save();
        StoredPrefs::Reopen();
        SessionManager::Reset();
    }

    double now = 1000.0;

private:
    test::TemporaryFolder _folder;
};

TEST_F(SessionManagerTest, CountsSessionsAndKnowsTheFirst) {
    EXPECT_EQ(SessionManager::SessionsCount(), 0);
    EXPECT_TRUE(SessionManager::IsFirstSessionByStoredPref());
    SessionManager::SessionStart();
    EXPECT_EQ(SessionManager::SessionsCount(), 1);
    EXPECT_TRUE(SessionManager::IsFirstSessionByStoredPref());
    Restart();
    SessionManager::SessionStart();
    EXPECT_EQ(SessionManager::SessionsCount(), 2);
    EXPECT_FALSE(SessionManager::IsFirstSessionByStoredPref());
}

TEST_F(SessionManagerTest, AddsEachSessionToTheTotalOnceInTheInvariantForm) {
    now += 12.5;
    EXPECT_EQ(SessionManager::TotalPlayTime().TotalSeconds(), 12.5);
    SessionManager::SessionEnd();
    EXPECT_EQ(StoredPrefs::Store().GetString(SessionManager::TotalPlayTimeKey), "12.5");

    // 30 s stored, then a session of 90 s: 120.
    StoredPrefs::Store().SetString(SessionManager::TotalPlayTimeKey, "30");
    Restart();
    now += 90.0;
    EXPECT_EQ(SessionManager::TotalPlayTime().TotalSeconds(), 120.0);
    SessionManager::SessionEnd();
    EXPECT_EQ(StoredPrefs::Store().GetString(SessionManager::TotalPlayTimeKey), "120");
    // A second end in the same process adds only what came after the first.
    SessionManager::SessionEnd();
    EXPECT_EQ(StoredPrefs::Store().GetString(SessionManager::TotalPlayTimeKey), "120");
    now += 5.0;
    EXPECT_EQ(SessionManager::TotalPlayTime().TotalSeconds(), 125.0);
    SessionManager::SessionEnd();
    EXPECT_EQ(StoredPrefs::Store().GetString(SessionManager::TotalPlayTimeKey), "125");

    Restart();
    EXPECT_EQ(SessionManager::TotalPlayTime().TotalSeconds(), 125.0);
    // A total kept with a decimal comma reads, and goes back in the invariant form; a damaged one counts as none.
    StoredPrefs::Store().SetString(SessionManager::TotalPlayTimeKey, "125,5");
    EXPECT_EQ(SessionManager::TotalPlayTime().TotalSeconds(), 125.5);
    SessionManager::SessionEnd();
    EXPECT_EQ(StoredPrefs::Store().GetString(SessionManager::TotalPlayTimeKey), "125.5");
    for (const char* damaged : {"1,000,5", "12 s", "-3", ""}) {
        StoredPrefs::Store().SetString(SessionManager::TotalPlayTimeKey, damaged);
        EXPECT_EQ(SessionManager::TotalPlayTime().TotalSeconds(), 0.0) << damaged;
    }
}

TEST(SessionManagerFormat, ShowsTwoDigitsOfHoursMinutesAndSeconds) {
    using engine::TimeSpan;
    EXPECT_EQ(SessionManager::FormatSpan(TimeSpan::FromSeconds(0)), "00:00:00");
    EXPECT_EQ(SessionManager::FormatSpan(TimeSpan::FromSeconds(3 * 3600 + 4 * 60 + 5)), "03:04:05");
    // The hours of the day: 25 hours show 01.
    EXPECT_EQ(SessionManager::FormatSpan(TimeSpan::FromSeconds(25 * 3600 + 61)), "01:01:01");
}

} // namespace
} // namespace JX::Shell
