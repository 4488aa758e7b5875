#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "framework/input/ui/SafeAreaFit.h"

namespace JX::UITools {

/// Anchors its panels to the screen's safe area whenever that area or the screen size has changed.
class UISafeAreaScaler : public engine::Component {
public:
    static void Describe(engine::Type<UISafeAreaScaler>& type);

    // Whether the application runs on Android; the start-up sets it once, from the platform it runs as.
    static inline bool IsAndroidPlatform = true;

    void ForceUpdate();

    std::vector<engine::Ref<engine::RectTransform>> panelList;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Check();

    bool _forceUpdateOnStart = false;
    bool _enableForAndroid = true;
    SafeAreaFit _fit;
    // The own rectangle's size when last looked at: a change of it runs the check.
    engine::Vector2 _lastSize;
};

} // namespace JX::UITools
