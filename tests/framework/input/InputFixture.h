/*
 * Resets the engine's static state around each test and turns finger actions into host events
 * followed by a frame. The host call alone only records the event; the frame that follows delivers
 * it to the input component and its listeners. A derived fixture calls this SetUp before its own
 * and this TearDown after it.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "framework/input/QVInput.h"

namespace framework::test {

/// A fresh runtime on a 1280x720 screen at 254 dots per inch (100 pixels a centimetre), with fingers fed through the
/// host's input one frame at a time.
class InputFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::EventSystem::Reset();
        engine::Input::Reset();
        engine::Screen::SetSize(1280, 720);
        engine::Screen::SetDpi(254.0f);
        engine::Screen::SetSafeArea({});
        engine::Application::SetIsEditor(false);
    }
    void TearDown() override {
        engine::Application::SetIsEditor(false);
        engine::Runtime::Reset();
        engine::EventSystem::Reset();
        engine::Input::Reset();
    }

    static QVCommon::QVInput& Input() { return QVCommon::QVInput::Instance(); }
    // A fixed step of 1/60 s makes durations countable: 60 frames are one second.
    static void Frame() { engine::Runtime::Frame(1.0 / 60.0); }
    static void Down(int finger, engine::Vector2 pixels) {
        engine::Input::PointerDown(finger, pixels);
        Frame();
    }
    static void Move(int finger, engine::Vector2 pixels) {
        engine::Input::PointerMove(finger, pixels);
        Frame();
    }
    static void Up(int finger, engine::Vector2 pixels, bool canceled = false) {
        engine::Input::PointerUp(finger, pixels, canceled);
        Frame();
    }
    // Takes two frames, so the touch begins in one and ends in the next.
    static void Tap(int finger, engine::Vector2 pixels) {
        Down(finger, pixels);
        Up(finger, pixels);
    }
};

} // namespace framework::test
