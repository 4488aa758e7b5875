#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "framework/input/ui/SafeAreaFit.h"

namespace JX::Shell {

/// Fits its panels into the screen's safe area whenever its own rectangle changes size, or when asked.
class SafeAreaScaler : public engine::Component {
public:
    static void Describe(engine::Type<SafeAreaScaler>& type);

    // Fits the panels now, when the safe area or the screen size changed since the last fit.
    void ForceUpdate();

    std::vector<engine::Ref<engine::RectTransform>> panelList;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Check();
    static bool IsAndroidPlatform();

    // Read once a run from the build's table.
    static inline std::optional<bool> _isAndroidPlatform;
    bool _enableForAndroid = true;
    JX::UITools::SafeAreaFit _fit;
    // The own rectangle's size when last looked at.
    std::optional<engine::Vector2> _lastSize;
};

} // namespace JX::Shell
