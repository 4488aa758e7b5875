#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioAssets.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/locale/Languages.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/vector/VectorSprite.h"
#include "framework/kernel/PersistentData.h"
#include "scene/root/SceneRootServices.h"
#include "support/GameContent.h"

using namespace engine;

namespace {

const std::vector<std::string> Codes = {"en", "zh-Hans"};

/// The shipped content mounted with its languages, and every error the engine logs meanwhile.
class ContentCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        ::test::MountGameContent();
        Languages::LoadFromContent(Codes);
        Languages::Active().Select("en");
        // Playable scenes wait to be initialised, as after the start-up; starting on their own, with databases and
        // all, is checked with the scenes themselves.
        QV::Brel::Core::SceneRootServices::Current() = {};
        QV::Brel::Core::SceneRootServices::Current().LaunchedFromStart = [] { return true; };
        // Scenes place a log writer, whose file belongs in a folder of the test's own.
        JX::FromBrel::Utils::PersistentData::SetFolder(_data.Path());
        _listener = Log::AddListener([this](const LogMessage& message) {
            if (message.level == LogLevel::Error) errors.emplace_back(message.text);
        });
    }
    void TearDown() override {
        Log::RemoveListener(_listener);
        Runtime::Reset();
        QV::Brel::Core::SceneRootServices::Current() = {};
        Content::UnmountAll();
    }

    // Counts, percentages and the build's version line are the code's own, not authored texts.
    static bool WrittenByCode(const std::string& value) {
        if (value.starts_with("Ver: ")) return true;
        return std::none_of(value.begin(), value.end(),
                            [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80); });
    }

    // What the built entities show and name: every label's key and text, every picture.
    void CheckBuilt(const std::string& source) {
        const StringTable& english = *Languages::Active().Table("en");
        const StringTable& chinese = *Languages::Active().Table("zh-Hans");
        std::set<std::string> authored;
        for (const StringTable* table : {&english, &chinese})
            for (const std::string& key : table->Keys())
                authored.insert(*table->Find(key));
        for (const Ref<LocalizedText>& label : SceneManager::FindAll<LocalizedText>(true)) {
            if (label->Key().empty()) continue;
            EXPECT_TRUE(english.Contains(label->Key())) << source << ": no English for " << label->Key();
            EXPECT_TRUE(chinese.Contains(label->Key())) << source << ": no Chinese for " << label->Key();
        }
        // A text shown without a key must still be one the tables hold (a line pinned to one language). Labels
        // tagged "CodeText" show what the code writes at run time: the testers' log, fields and answers.
        for (const Ref<Text>& text : SceneManager::FindAll<Text>(true))
            if (!text->Value().empty() && !WrittenByCode(text->Value()) && !text->GetEntity().CompareTag("CodeText")) {
                EXPECT_TRUE(authored.contains(text->Value()))
                    << source << ": " << text->GetEntity().Path() << " shows \"" << text->Value()
                    << "\", which no string table holds";
            }
        for (const Ref<Image>& image : SceneManager::FindAll<Image>(true))
            if (!image->Sprite().empty()) {
                EXPECT_TRUE(Resources::TryLoad<VectorSprite>(image->Sprite()))
                    << source << ": " << image->GetEntity().Path() << " has no picture " << image->Sprite();
            }
    }

    std::vector<std::string> errors;

private:
    ::test::TemporaryFolder _data;
    int _listener = -1;
};

} // namespace

TEST_F(ContentCheckTest, EveryTemplateBuildsWithItsTextsAndPictures) {
    std::vector<std::string> templates = Content::List("templates/", "json");
    ASSERT_FALSE(templates.empty());
    for (const std::string& path : templates) {
        SCOPED_TRACE(path);
        Entity& built = Instantiate(*Resources::Load<Template>(path));
        Runtime::Frame(1.0 / 60.0);
        CheckBuilt(path);
        Runtime::DestroyImmediate(built);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ContentCheckTest, EverySceneLoadsAndRunsInBothLanguages) {
    std::vector<std::string> scenes = Content::List("scenes/", "json");
    ASSERT_FALSE(scenes.empty());
    for (const std::string& path : scenes) {
        SCOPED_TRACE(path);
        bool loaded = false;
        SceneManager::Load(path, LoadMode::Single, [&](Scene&) { loaded = true; });
        Runtime::Frame(1.0 / 60.0);
        ASSERT_TRUE(loaded) << (errors.empty() ? "" : errors.front());
        for (const std::string& code : Codes) {
            Languages::Active().Select(code);
            Runtime::Frame(1.0 / 60.0);
            CheckBuilt(path + " in " + code);
        }
        Languages::Active().Select("en");
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ContentCheckTest, BothLanguagesHaveTheSameKeysAndVariables) {
    const StringTable& english = *Languages::Active().Table("en");
    const StringTable& chinese = *Languages::Active().Table("zh-Hans");
    EXPECT_EQ(english.Keys(), chinese.Keys());
    for (const std::string& key : english.Keys())
        EXPECT_EQ(english.Variables(key), chinese.Variables(key)) << key;
}
