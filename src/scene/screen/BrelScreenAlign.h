#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {
class Camera;
}

namespace QV::Brel::Core::Utility {

/// Puts an object on its parent's UI plane under a given fraction of a camera's view, once when it starts.
class BrelScreenAlign : public engine::Component {
public:
    static void Describe(engine::Type<BrelScreenAlign>& type);

    void Align();

private:
    void OnStart() override;

    engine::Ref<engine::Camera> _alignCamera;
    // Fractions of the camera's pixel width and height.
    engine::Vector2 _alignPosition;
};

} // namespace QV::Brel::Core::Utility
