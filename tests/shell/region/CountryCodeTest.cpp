/*
 * Checks how the player's country code is asked for over the web, kept in memory and in the stored
 * preferences, and read back at a later start. A local web server gives the replies that each test
 * sets up beforehand. The routine runs on a host component while frames are pumped until it ends,
 * and its callback yields the answer. The last test goes a level lower and races several addresses
 * against each other.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../clock/TimeServers.h"
#include "engine/async/Routine.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/storage/TemporaryFolder.h"
#include "framework/kernel/PersistentData.h"
#include "shell/base/StoredPrefs.h"
#include "shell/qa/TestModeSettings.h"
#include "shell/region/CountryCodeHelper.h"
#include "shell/region/NewCountryCodeManager.h"

namespace JX::Shell {
namespace {

using ClockTest::FramesUntil;
using ClockTest::WebAnswer;
using ClockTest::WebServer;

/// A loopback geolocation service, stored preferences of their own and a component to run the routine on.
class CountryCodeTest : public ::testing::Test {
protected:
    // The helper's code, the address list and the settings are static, so they are cleared here
    // and again afterwards; otherwise a code from one test would show up in the next.
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Log::SetEcho(false, false);
        FromBrel::Utils::PersistentData::SetFolder(_folder.Path());
        StoredPrefs::Reopen();
        CountryCodeHelper::Reset();
        NewCountryCodeManager::Urls.clear();
        engine::SceneManager::Create("Starter", engine::LoadMode::Single);
        // Any component can carry the routine; the entity's transform is at hand without adding
        // one.
        host = &engine::Entity::Create("Host").GetTransform();
        TestModeSettings::Current().GeolocationAddress = web.Url("json");
    }
    void TearDown() override {
        TestModeSettings::Current() = {};
        NewCountryCodeManager::Urls.clear();
        CountryCodeHelper::Reset();
        StoredPrefs::Reopen();
        engine::Runtime::Reset();
    }
    // The code the routine called back with, or none when it ended without calling back.
    std::optional<std::string> SetCountry() {
        std::optional<std::string> answered;
        engine::RoutineHandle routine = engine::StartRoutine(
            *host, CountryCodeHelper::SetCountry([&](const std::string& code) { answered = code; }));
        // Waits for the routine to end rather than for the callback, so an end without an answer
        // is noticed too.
        EXPECT_TRUE(FramesUntil([&] { return !routine.IsRunning(); }));
        return answered;
    }

    WebServer web;
    engine::Component* host = nullptr;

private:
    test::TemporaryFolder _folder;
};

TEST_F(CountryCodeTest, KeepsTheAnsweredCodeAcrossAStartAndTellsMainlandChina) {
    // Before any query the code is the word "Default", not an empty string.
    EXPECT_EQ(CountryCodeHelper::CurrentCode(), "Default");
    EXPECT_FALSE(CountryCodeHelper::IsChinaRegion());
    EXPECT_FALSE(CountryCodeHelper::HasCache());

    web.Answer("json", {200, R"({"status":"success","country":"China","countryCode":"CN","city":"Beijing"})"});
    EXPECT_EQ(SetCountry(), "CN");
    EXPECT_TRUE(CountryCodeHelper::IsChinaRegion());
    StoredPrefs::Save();

    // A new start reads the code back from the stored preferences.
    StoredPrefs::Reopen();
    // Reset clears only the code in memory. The stored one survives, so HasCache is true while the
    // region is still unknown, until LoadCache copies it back.
    CountryCodeHelper::Reset();
    EXPECT_FALSE(CountryCodeHelper::IsChinaRegion());
    ASSERT_TRUE(CountryCodeHelper::HasCache());
    CountryCodeHelper::LoadCache();
    EXPECT_TRUE(CountryCodeHelper::IsChinaRegion());
}

// The caller is told "Unknown", but that word must never replace a good code: memory and
// preferences both still hold "HK" after each failure.
TEST_F(CountryCodeTest, AFailedQueryAnswersUnknownAndKeepsTheCodeItHad) {
    web.Answer("json", {200, R"({"countryCode":"HK"})"});
    EXPECT_EQ(SetCountry(), "HK");

    for (const WebAnswer& failure : {WebAnswer{503, "busy"}, WebAnswer{404, ""}}) {
        web.Answer("json", failure);
        EXPECT_EQ(SetCountry(), "Unknown");
        EXPECT_EQ(CountryCodeHelper::CurrentCode(), "HK");
        EXPECT_EQ(StoredPrefs::Store().GetString(CountryCodeHelper::CacheRegionKey), "HK");
    }
    // This address is not the test's server, so the query fails without any HTTP status, and the
    // outcome must be the same.
    TestModeSettings::Current().GeolocationAddress = "http://127.0.0.1:1/json";
    EXPECT_EQ(SetCountry(), "Unknown");
    EXPECT_EQ(CountryCodeHelper::CurrentCode(), "HK");

    // A reply that is no JSON ends the query with its error and no answer at all.
    TestModeSettings::Current().GeolocationAddress = web.Url("json");
    web.Answer("json", {200, "<html>captive portal</html>", "text/html"});
    // No value differs from "Unknown" here: the callback was never called, so a caller that waits
    // for it gets nothing.
    EXPECT_EQ(SetCountry(), std::nullopt);
    EXPECT_EQ(CountryCodeHelper::CurrentCode(), "HK");
}

// Loading with nothing stored replaces "Default" by an empty code, which is why a caller should
// ask HasCache first.
TEST_F(CountryCodeTest, LoadingAMissingCacheGivesAnEmptyCode) {
    CountryCodeHelper::LoadCache();
    EXPECT_EQ(CountryCodeHelper::CurrentCode(), "");
    EXPECT_FALSE(CountryCodeHelper::IsChinaRegion());
}

TEST_F(CountryCodeTest, TheFirstServiceToFinishWinsEvenWithAFailure) {
    // The two services give different codes, so the answer tells which of them won.
    web.Answer("json", {200, R"({"countryCode":"DE"})"});
    web.Answer("slow", {200, R"({"countryCode":"FR"})", "application/json", {}, true});
    std::optional<std::string> answered;
    auto ask = [&] {
        // Clears the answer of the round before, so that a query without a callback cannot pass
        // with an old value.
        answered.reset();
        engine::Task<void> task =
            NewCountryCodeManager::GetInternetDateTimeUtc([&](const std::string& code) { answered = code; });
        EXPECT_TRUE(FramesUntil([&] { return task.IsDone(); }));
        return answered;
    };
    NewCountryCodeManager::Urls = {web.Url("slow"), web.Url("json")};
    EXPECT_EQ(ask(), "DE");
    // A service that fails at once beats one that would have answered.
    NewCountryCodeManager::Urls = {web.Url("slow"), web.Url("missing")};
    // The failure arrives as the text "not get" through the same callback as a code, so callers
    // have to tell it apart themselves.
    EXPECT_EQ(ask(), "not get");
    // None set: the settings' address.
    NewCountryCodeManager::Urls.clear();
    EXPECT_EQ(ask(), "DE");
}

} // namespace
} // namespace JX::Shell
