#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/reflect/Codec.h"

namespace engine {
class Camera;
}

namespace QV::Brel::Core::Rendering {

/// The depths the game's cameras draw at, lowest first.
enum class CameraDepthLayer : int {
    OffScreen = -10,
    World = -1,
    TopmostWorld = 5,
    DefaultUI = 10,
    SuperiorUI0 = 11,
    SuperiorUI1 = 12,
    OverUIWorld = 20,
    Hint = 30,
};
constexpr auto Describe(CameraDepthLayer) {
    using E = engine::EnumName<CameraDepthLayer>;
    return std::array{
        E{CameraDepthLayer::OffScreen, "OffScreen"},       E{CameraDepthLayer::World, "World"},
        E{CameraDepthLayer::TopmostWorld, "TopmostWorld"}, E{CameraDepthLayer::DefaultUI, "DefaultUI"},
        E{CameraDepthLayer::SuperiorUI0, "SuperiorUI0"},   E{CameraDepthLayer::SuperiorUI1, "SuperiorUI1"},
        E{CameraDepthLayer::OverUIWorld, "OverUIWorld"},   E{CameraDepthLayer::Hint, "Hint"}};
}

/// Gives its camera the depth of a named layer, so scenes stack their cameras by name rather than by number.
class CameraDepth : public engine::Component {
public:
    static void Describe(engine::Type<CameraDepth>& type);

private:
    void OnMade() override;

    CameraDepthLayer _cameraDepthLayer = CameraDepthLayer::World;
    engine::Ref<engine::Camera> _camera;
};

} // namespace QV::Brel::Core::Rendering
