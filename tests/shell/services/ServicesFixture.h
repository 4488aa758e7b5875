/*
 * Gives each services test a process that looks newly started, with a local backend and a device
 * folder inside one temporary folder. Engine and service state is static, so it is reset both
 * before and after a test. Tests switch devices with UseDevice, move time with Frames, and run
 * tasks or start-up steps through the helpers, which pump frames for them. What was logged is kept
 * as text, so a test can also check behaviour that shows only in the log.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../engine/storage/TemporaryFolder.h"
#include "RealTime.h"
#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/async/TaskCore.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Type.h"
#include "engine/services/Ads.h"
#include "engine/services/Consent.h"
#include "engine/services/GameServices.h"
#include "engine/ui/EventSystem.h"
#include "framework/kernel/Lg.h"
#include "framework/kernel/PersistentData.h"
#include "scene/kernel/BuildConfig.h"
#include "shell/base/StoredPrefs.h"
#include "shell/services/ads/AdmobConfig.h"
#include "shell/services/hub/ServicesProcess.h"
#include "shell/startup/RunnerConfig.h"
#include "support/GameContent.h"

namespace JX::Shell::ServicesTest {

/// A fresh process on a temporary device: the game's content, the local backend in its own file, stored
/// preferences in the device's folder, and the log kept for the test to read.
class ServicesFixture : public ::testing::Test {
protected:
    // The device is set up only after the engine and the singletons are reset, and the listener
    // comes last, so messages from the set-up itself are not recorded.
    void SetUp() override {
        engine::Runtime::Reset();
        engine::TaskScheduler::Reset();
        engine::EventSystem::Reset();
        engine::Input::Reset();
        engine::Screen::SetSize(1280, 720);
        engine::Log::SetEcho(false, false);
        FromBrel::Utils::Lg::DestroySingleton();
        ::test::MountShippedContent();
        engine::SceneManager::Create("Starter", engine::LoadMode::Single);
        QV::Brel::Core::BuildConfig::DestroySingleton();
        AdmobConfig::DestroySingleton();
        UseDevice("device");
        _listener = engine::Log::AddListener([this](const engine::LogMessage& message) {
            lines.emplace_back(message.text);
            if (message.level == engine::LogLevel::Error) errors.emplace_back(message.text);
        });
    }
    // The listener goes first because it captures this fixture, and so that messages from the
    // resets below are not collected.
    void TearDown() override {
        engine::Log::RemoveListener(_listener);
        SetRealTimeSource({});
        ForgetServicesOfProcess();
        engine::services::GameServices::Reset();
        engine::services::AdNetwork::Reset();
        engine::services::Consent::Reset();
        StoredPrefs::Reopen();
        QV::Brel::Core::BuildConfig::DestroySingleton();
        AdmobConfig::DestroySingleton();
        engine::TaskScheduler::Reset();
        engine::Runtime::Reset();
        engine::EventSystem::Reset();
        engine::Input::Reset();
        engine::Content::UnmountAll();
        engine::Log::SetEcho(false, true);
    }

    // Another data folder on the same backend: another device, in a new process.
    void UseDevice(const std::string& name) {
        // The services are dropped before the folder changes and configured after it, so nothing
        // keeps working with the device before. The backend file lies beside the device folders:
        // "a" and "b" have preferences of their own but share one backend.db. Using a name again
        // returns to what that device had stored.
        ForgetServicesOfProcess();
        engine::services::GameServices::Reset();
        engine::services::AdNetwork::Reset();
        engine::services::Consent::Reset();
        std::string device = folder / name;
        FromBrel::Utils::PersistentData::SetFolder(device);
        StoredPrefs::Reopen();
        engine::services::GameServices::Configure({folder / "backend.db", device});
    }

    // At the default length 60 frames make one second, so 30 frames are half a second.
    static void Frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i)
            engine::Runtime::Frame(seconds);
    }
    template <class T>
    static T Run(const engine::Task<T>& task, int frames = 30) {
        // Stops as soon as the task is done; the frame count is only an upper limit.
        for (int i = 0; i < frames && !task.IsDone(); ++i)
            engine::Runtime::Frame(1.0 / 60.0);
        return task.Result();
    }
    void StartBackend() { Run(engine::services::GameServices::Initialize()); }
    void SignIn() { Run(engine::services::GameServices::Auth().SignInAnonymously()); }

    // A step on an object of its own, as the starter scene holds it.
    template <class T>
    static T& MakeStep(const char* name) {
        return engine::Entity::Create(name).AddComponent<T>();
    }
    // Sets a component's content fields from JSON, as a scene file does.
    template <class T>
    static void Configure(T& component, const std::string& json) {
        // Fields are found by the type's registered description, so only what is registered for
        // reflection can be set this way.
        engine::Json::ReadText(json, "test.json", [&](engine::Reader& r) {
            const engine::TypeInfo& type = engine::Registry::Of<T>();
            type.ReadFields(r, type.FromObject(&component));
        });
    }
    // Runs a step and counts its completions.
    template <class T>
    static int RunStep(T& step, int frames = 30) {
        // A count rather than a flag, and all the frames run even after the first completion, so a
        // step that completes twice is caught.
        int completions = 0;
        step.Run([&completions] { ++completions; });
        Frames(frames);
        return completions;
    }

    // Looks for the text anywhere in a line, over everything logged since the set-up, so a match
    // may stem from an earlier part of the test.
    bool Logged(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    ::test::TemporaryFolder folder;
    // Holds messages of every level; errors holds only those of level Error, which therefore
    // appear in both.
    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    int _listener = 0;
};

} // namespace JX::Shell::ServicesTest
