#pragma once

#include <string>

#include "engine/math/Rect.h"

namespace engine {

enum class DeviceClass { Phone, Tablet, Desktop };

/// Facts of the screen and device that the host reports and tests may set.
class Screen {
public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    // Dots per inch; 0 when the device does not say.
    static float Dpi() { return _dpi; }
    // The part of the screen free of notches and rounded corners, in pixels, origin bottom left.
    static Rect SafeArea() { return _safeArea.width > 0 ? _safeArea : Rect{0, 0, float(_width), float(_height)}; }
    static DeviceClass Class() { return _class; }

    static void SetSize(int width, int height) {
        _width = width;
        _height = height;
    }
    static void SetDpi(float dpi) { _dpi = dpi; }
    static void SetSafeArea(Rect area) { _safeArea = area; }
    static void SetClass(DeviceClass deviceClass) { _class = deviceClass; }

private:
    static inline int _width = 1280;
    static inline int _height = 720;
    static inline float _dpi = 0.0f;
    static inline Rect _safeArea{};
    static inline DeviceClass _class = DeviceClass::Phone;
};

} // namespace engine
