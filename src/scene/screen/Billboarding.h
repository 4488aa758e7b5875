#pragma once

#include "engine/core/Component.h"

namespace engine {
class Camera;
}

namespace QV::Brel::Core::Rendering {

/// Keeps an object turned towards a camera about its vertical axis only.
class Billboarding : public engine::Component {
public:
    static void Describe(engine::Type<Billboarding>& type);

    engine::Ref<engine::Camera> TargetCamera;

private:
    void OnStart() override { Face(); }
    void OnUpdate() override { Face(); }
    void Face();
};

} // namespace QV::Brel::Core::Rendering
