#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/AudioAssets.h"
#include "engine/core/time/Clock.h"
#include "engine/core/time/TimeZone.h"
#include "engine/locale/Languages.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "farm/WalletFixture.h"
#include "shell/audio/GameAudioLut.h"
#include "shell/locale/LocalizationManager.h"
#include "shell/services/ads/AdsManager.h"
#include "shell/services/ads/IAdService.h"
#include "support/GameContent.h"

namespace MyGame::Rewards::test {

/// An ad network that holds one ad when told to and answers a show only when the test says how it ended.
class FakeAdService : public JX::Shell::IAdService {
public:
    bool HasInitialized() const override { return true; }
    bool CanShowAd(JX::Shell::AdsType) const override { return Ready; }
    void Load(JX::Shell::AdsType, JX::Shell::AdLoadCallback) override { ++Loads; }
    void Show(JX::Shell::AdsType, JX::Shell::AdShowCallback callback) override {
        Ready = false;
        Showing.push_back(std::move(callback));
    }
    // Ends the oldest ad on screen.
    void Finish(JX::Shell::AdShowResult result) {
        auto callback = std::move(Showing.front());
        Showing.erase(Showing.begin());
        callback(result);
    }

    bool Ready = false;
    int Loads = 0;
    std::vector<JX::Shell::AdShowCallback> Showing;
};

/// The wallet fixture in a zone eight hours east of UTC, with the built content (sounds included), a canvas for
/// pages, and the fake ad network behind the game's ad facade.
class RewardsFixture : public MyGame::Wallet::test::WalletFixture {
protected:
    void SetUp() override {
        WalletFixture::SetUp();
        engine::Content::Mount(::test::RenderedContent());
        engine::InstallAudioAssets();
        engine::Languages::LoadFromContent(std::vector<std::string>{"en", "zh-Hans"});
        engine::Languages::Active().Select("en");
        JX::Shell::LocalizationManager::ShouldCacheNewTable = true;
        engine::Clock::SetZone(engine::TimeZone::Fixed(engine::TimeSpan::FromHours(8)));
        _ads = std::make_shared<FakeAdService>();
        JX::Shell::AdsManager::SetService(_ads);
        engine::Entity& canvas =
            engine::Entity::Create("Canvas", nullptr, &engine::Registry::Of<engine::RectTransform>());
        canvas.AddComponent<engine::Canvas>();
        _canvas = &canvas.GetTransform();
    }
    void TearDown() override {
        JX::Shell::AdsManager::SetService(nullptr);
        engine::Clock::SetZone(std::nullopt);
        WalletFixture::TearDown();
    }

    // Moves the game clock to this local time.
    void SetLocalNow(engine::DateTime local) {
        JX::Shell::GameTimeManager::ValidatedStartUtcDateTime = local - engine::TimeSpan::FromHours(8);
    }
    static float Level(std::string_view parameter) { return JX::Shell::GameAudioLut::AudioMixer()->Get(parameter); }
    static bool AudioOn() {
        return Level(JX::Shell::GameAudioLut::MusicVolume) == JX::Shell::GameAudioLut::MaxVolume &&
               Level(JX::Shell::GameAudioLut::SoundVolume) == JX::Shell::GameAudioLut::MaxVolume;
    }

    std::shared_ptr<FakeAdService> _ads;
    engine::Transform* _canvas = nullptr;
};

} // namespace MyGame::Rewards::test
