#include "framework/input/ui/UISafeAreaScaler.h"

#include "engine/host/Screen.h"

namespace JX::UITools {

void UISafeAreaScaler::Describe(engine::Type<UISafeAreaScaler>& type) {
    type.Field("_forceUpdateOnStart", &UISafeAreaScaler::_forceUpdateOnStart)
        .Field("_enableForAndroid", &UISafeAreaScaler::_enableForAndroid)
        .Field("panelList", &UISafeAreaScaler::panelList);
}

void UISafeAreaScaler::OnStart() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform())) _lastSize = rect->Size();
    if (_forceUpdateOnStart) Check();
}

void UISafeAreaScaler::OnUpdate() {
    auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform());
    if (!rect) return;
    engine::Vector2 size = rect->Size();
    if (size == _lastSize) return;
    _lastSize = size;
    Check();
}

void UISafeAreaScaler::ForceUpdate() {
    Check();
}

void UISafeAreaScaler::Check() {
    if (IsAndroidPlatform && !_enableForAndroid) return;
    _currentSafeArea = engine::Screen::SafeArea();
    const engine::Rect& area = _currentSafeArea;
    bool changed = area.x != _cachedSafeArea.x || area.y != _cachedSafeArea.y || area.width != _cachedSafeArea.width ||
                   area.height != _cachedSafeArea.height || engine::Screen::Width() != _cachedScreenWidth ||
                   engine::Screen::Height() != _cachedScreenHeight;
    if (!changed) return;
    _cachedScreenWidth = engine::Screen::Width();
    _cachedScreenHeight = engine::Screen::Height();
    float width = static_cast<float>(_cachedScreenWidth);
    float height = static_cast<float>(_cachedScreenHeight);
    for (const engine::Ref<engine::RectTransform>& panel : panelList) {
        if (!panel) continue;
        panel->SetAnchors({area.x / width, area.y / height},
                          {(area.x + area.width) / width, (area.y + area.height) / height});
    }
    _cachedSafeArea = _currentSafeArea;
}

} // namespace JX::UITools

ENGINE_REGISTER(JX::UITools::UISafeAreaScaler)
