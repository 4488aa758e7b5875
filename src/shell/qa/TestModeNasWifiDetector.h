#pragma once

#include <functional>

#include "engine/async/Routine.h"
#include "engine/core/Component.h"

namespace JX::Shell {

/// The check that the device sits on the testers' network: their test server answers, within a fraction of a
/// second of frame time, with a body that holds the marker text. Anything else fails quietly.
class TestModeNasWifiDetector : public engine::Component {
public:
    static void Describe(engine::Type<TestModeNasWifiDetector>& type);

    static constexpr std::string_view ClassName = "TestModeNasWifiDetector";

    // The callback gets the outcome exactly once.
    void IsTestModeWifi(std::function<void(bool)> callback);

    // Whether a reply body passes: it holds the marker, which must not be empty.
    static bool Passes(std::string_view body, std::string_view marker);

private:
    engine::Routine Check(std::function<void(bool)> callback);
};

} // namespace JX::Shell
