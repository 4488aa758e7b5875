#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Graphic;
class Image;
class Toggle;
} // namespace engine

namespace QV::Brel::Kivo::HouseDesigner {

/// The on and off pictures of a toggle; it follows the toggle on its own entity when there is one.
class ToggleImage : public engine::Component {
public:
    static void Describe(engine::Type<ToggleImage>& type);

    void SetOn(bool on);
    // A sprite path for the main picture.
    void SetMainImage(const std::string& sprite);

private:
    void OnMade() override;

    engine::Ref<engine::Image> _main;
    engine::Ref<engine::Graphic> _on;
    engine::Ref<engine::Graphic> _off;
};

} // namespace QV::Brel::Kivo::HouseDesigner
