#pragma once

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

/// A fresh runtime with one overlay canvas on a 1280x720 screen, and helpers to make rectangles and feed touches.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        EventSystem::Reset();
        EventSystem::SetDragThreshold(10.0f);
        Input::Reset();
        Screen::SetSize(1280, 720);
        Screen::SetSafeArea(Rect{});
        canvasEntity = &Entity::Create("Canvas", nullptr, &Registry::Of<RectTransform>());
        canvas = &canvasEntity->AddComponent<Canvas>();
        Canvas::RefreshAll();
    }
    void TearDown() override {
        Runtime::Reset();
        EventSystem::Reset();
        Input::Reset();
    }

    static RectTransform& RectOf(Entity& entity) { return dynamic_cast<RectTransform&>(entity.GetTransform()); }
    // A rectangle with its centre at `centre` (canvas units from the parent's centre) and the given size.
    Entity& Box(const char* name, Entity* parent, Vector2 centre, Vector2 size) {
        Entity& entity = Entity::Create(name, parent ? parent : canvasEntity, &Registry::Of<RectTransform>());
        RectOf(entity).SetAnchoredPosition(centre);
        RectOf(entity).SetSizeDelta(size);
        return entity;
    }
    Image& ImageBox(const char* name, Entity* parent, Vector2 centre, Vector2 size) {
        return Box(name, parent, centre, size).AddComponent<Image>();
    }
    // Screen pixels of a canvas point given from the screen centre (the canvas is unscaled at 1280x720).
    static Vector2 At(float x, float y) { return {640.0f + x, 360.0f + y}; }
    // One frame each, as the host delivers them.
    static void Frame() { Runtime::Frame(1.0 / 60.0); }
    static void Down(int finger, Vector2 pixels) {
        Input::PointerDown(finger, pixels);
        Frame();
    }
    static void Move(int finger, Vector2 pixels) {
        Input::PointerMove(finger, pixels);
        Frame();
    }
    static void Up(int finger, Vector2 pixels) {
        Input::PointerUp(finger, pixels);
        Frame();
    }
    static void Tap(int finger, Vector2 pixels) {
        Down(finger, pixels);
        Up(finger, pixels);
    }

    Entity* canvasEntity = nullptr;
    Canvas* canvas = nullptr;
};

} // namespace engine::test
