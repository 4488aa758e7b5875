#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class DrawSystem;
class RenderDevice;
class Window;
} // namespace engine

namespace test {

/// A headless window that draws the active scene's world as the game does, with the given content mounted, and reads
/// back what it drew. The scene's camera looks at `centre` with `pixelsPerUnit` pixels a world unit.
class WorldSheet {
public:
    struct Shape {
        int Width = 0;
        int Height = 0;
        float PixelsPerUnit = 1.0f;
        engine::Vector2 Centre;
    };
    WorldSheet(Shape shape, const std::vector<std::string>& contentFolders);
    ~WorldSheet();
    WorldSheet(const WorldSheet&) = delete;
    WorldSheet& operator=(const WorldSheet&) = delete;

    // Runs a frame, draws it and keeps its pixels.
    void Draw();
    // The colour drawn at a world point.
    engine::Color32 At(engine::Vector3 world) const;
    // How many pixels of the rectangle around a world point differ from the sky.
    int Inked(engine::Vector3 centre, float halfWidth, float halfHeight) const;
    // GORB_SHOT=dir writes the last frame drawn there as the PNG `name`.
    void Save(const std::string& name) const;

private:
    int PixelX(float x) const;
    int PixelY(float y) const;

    Shape _shape;
    std::unique_ptr<engine::Window> _window;
    std::unique_ptr<engine::RenderDevice> _device;
    std::unique_ptr<engine::DrawSystem> _world;
    std::vector<engine::Color32> _pixels;
};

} // namespace test
