#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "framework/scene_services/BindableEvent.h"

namespace engine {
class Camera;
class Texture;
} // namespace engine

namespace QV::Brel::Core::Rendering {

/// A camera that can be captured into a texture by name, with events around each capture.
class ScreenCapture : public engine::Component {
public:
    static void Describe(engine::Type<ScreenCapture>& type);

    struct CaptureEvent : JX::FromBrel::Game::BindableEvent<> {
        static void Describe(engine::Type<CaptureEvent>& type);
    };

    // The first enabled capturer of that name; none captures nothing.
    static std::shared_ptr<engine::Texture> Capture(const std::string& name);
    // Every enabled capturer in the order they were enabled.
    static std::vector<std::shared_ptr<engine::Texture>> CaptureAll();

    CaptureEvent WillCapture;
    CaptureEvent DidCapture;

private:
    void OnMade() override;
    void OnEnable() override;
    void OnDisable() override;
    std::shared_ptr<engine::Texture> CaptureOne();

    static std::vector<engine::Ref<ScreenCapture>>& Captures();

    std::string _capturerName = "No Name";
    uint32_t _cullingMask = 0xFFFFFFFFu;
    engine::Ref<engine::Camera> _camera;
};

} // namespace QV::Brel::Core::Rendering
