/*
 * Builds a headless renderer over the engine's shared runtime, screen size and content mounts, and
 * takes it down again. Draw must come before At, Inked or Save, which read the pixels it kept.
 * World points turn into pixels by the sheet's own shape, so the scene's camera has to match it.
 */
#include "support/WorldSheet.h"

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Runtime.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/render/DrawSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/VectorArt.h"
#include "support/Pixels.h"

namespace test {

using namespace engine;

WorldSheet::WorldSheet(Shape shape, const std::vector<std::string>& contentFolders) : _shape(shape) {
    Runtime::Reset();
    Screen::SetSize(_shape.Width, _shape.Height);
    _window = Window::Headless(_shape.Width, _shape.Height);
    _device = std::make_unique<RenderDevice>();
    InstallVectorDrawing(*_device);
    _world = std::make_unique<DrawSystem>(*_device, [this] { return std::pair(_shape.Width, _shape.Height); });
    Content::UnmountAll();
    for (const std::string& folder : contentFolders)
        Content::Mount(folder);
    InstallContentLayer();
}

// Clears the shared state and drops the draw system while the device it was built on still lives.
WorldSheet::~WorldSheet() {
    Runtime::Reset();
    _world.reset();
    UninstallVectorDrawing();
    Content::UnmountAll();
    Screen::SetSize(1280, 720);
}

void WorldSheet::Draw() {
    Runtime::Frame(1.0 / 60.0);
    _world->DrawFrame();
    _pixels = _device->ReadPixels(nullptr, {0, 0, _shape.Width, _shape.Height});
}

int WorldSheet::PixelX(float x) const {
    // With a width of 200, 100 pixels a unit and the centre at 1, x = 1.5 gives 100 + 50 = 150.
    return int(_shape.Width / 2.0f + (x - _shape.Centre.x) * _shape.PixelsPerUnit);
}

int WorldSheet::PixelY(float y) const {
    return int(_shape.Height / 2.0f + (y - _shape.Centre.y) * _shape.PixelsPerUnit);
}

Color32 WorldSheet::At(Vector3 world) const {
    // Throws std::out_of_range when nothing is drawn yet, as the pixels are empty.
    return _pixels.at(size_t(PixelY(world.y)) * _shape.Width + PixelX(world.x));
}

int WorldSheet::Inked(Vector3 centre, float halfWidth, float halfHeight) const {
    return CountInk(_pixels, _shape.Width, _shape.Height,
                    {PixelX(centre.x - halfWidth), PixelY(centre.y - halfHeight), PixelX(centre.x + halfWidth),
                     PixelY(centre.y + halfHeight)});
}

void WorldSheet::Save(const std::string& name) const {
    SaveShot(_pixels, _shape.Width, _shape.Height, name);
}

} // namespace test
