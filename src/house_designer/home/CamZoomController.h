#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/Slider.h"

namespace QV::Brel::Kivo::HouseDesigner {

/// The home's zoom slider: its value picks the camera's size between the two ends of the range.
class CamZoomController : public engine::Component {
public:
    static void Describe(engine::Type<CamZoomController>& type);

    // The camera's orthographic size for a slider value, clamped to [0, 1] first.
    static float SizeFor(engine::Vector2 zoomRange, float value);

    engine::Vector2 ZoomRange() const { return _zoomRange; }
    void OnSliderValueChanged(float value);

protected:
    void OnMade() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Slider> _slider;
    // The camera's orthographic size at slider 0 and at slider 1.
    engine::Vector2 _zoomRange = {3.6f, 2.4f};
};

} // namespace QV::Brel::Kivo::HouseDesigner
