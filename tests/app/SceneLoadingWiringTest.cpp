/*
 * Checks that wiring the scene loader makes ApplicationTracker refuse a save while SceneLoader
 * reports loading, and lets the same call through once loading ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SceneLoadingWiring.h"
#include "engine/core/Log.h"
#include "scene/app/AppShellLinks.h"
#include "scene/app/ApplicationTracker.h"
#include "shell/loading/SceneLoader.h"

namespace {

using QV::Brel::Core::ApplicationTracker;
using QV::Brel::Core::AppShellLinks;

TEST(SceneLoadingWiring, APauseWhileTheLoadingSceneOpensSavesNothing) {
    std::vector<std::string> errors;
    const int listener = engine::Log::AddListener([&](const engine::LogMessage& m) {
        if (m.level == engine::LogLevel::Error) errors.emplace_back(m.text);
    });
    int saves = 0;
    // A counter takes the place of the real save, so the test sees whether the request got as far
    // as the link.
    AppShellLinks::Current().SaveAllData = [&](bool, QV::Brel::Core::SavePoint) { ++saves; };
    gorb::WireSceneLoading();

    JX::Shell::SceneLoader::SetIsLoading(true);
    ApplicationTracker::TrySaveGameState(false, QV::Brel::Core::SavePoint::PauseApp);
    EXPECT_EQ(saves, 0);
    // The refusal has to be logged exactly once, with the tracker's own message.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], ApplicationTracker::SaveRefusedMessage);

    JX::Shell::SceneLoader::SetIsLoading(false);
    ApplicationTracker::TrySaveGameState(false, QV::Brel::Core::SavePoint::PauseApp);
    EXPECT_EQ(saves, 1);

    // The listener captures locals of this test by reference, so it must be gone before they are.
    engine::Log::RemoveListener(listener);
    AppShellLinks::Current() = {};
}

} // namespace
