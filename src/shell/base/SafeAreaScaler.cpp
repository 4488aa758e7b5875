#include "shell/base/SafeAreaScaler.h"

#include "engine/host/Screen.h"
#include "scene/kernel/BuildConfig.h"

namespace JX::Shell {

void SafeAreaScaler::Describe(engine::Type<SafeAreaScaler>& type) {
    type.Field("_enableForAndroid", &SafeAreaScaler::_enableForAndroid).Field("panelList", &SafeAreaScaler::panelList);
}

bool SafeAreaScaler::IsAndroidPlatform() {
    if (!_isAndroidPlatform) _isAndroidPlatform = QV::Brel::Core::BuildConfig::Instance().IsCurrentPlatformAndroid();
    return *_isAndroidPlatform;
}

void SafeAreaScaler::OnStart() {
    // The rectangle got its first size before the start; that counts as a change.
    Check();
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform())) _lastSize = rect->Size();
}

void SafeAreaScaler::OnUpdate() {
    auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform());
    if (!rect) return;
    engine::Vector2 size = rect->Size();
    if (_lastSize && *_lastSize == size) return;
    _lastSize = size;
    Check();
}

void SafeAreaScaler::ForceUpdate() {
    Check();
}

void SafeAreaScaler::Check() {
    if (IsAndroidPlatform() && !_enableForAndroid) return;
    _currentSafeArea = engine::Screen::SafeArea();
    const engine::Rect& area = _currentSafeArea;
    bool same = area.x == _cachedSafeArea.x && area.y == _cachedSafeArea.y && area.width == _cachedSafeArea.width &&
                area.height == _cachedSafeArea.height && engine::Screen::Width() == _cachedScreenWidth &&
                engine::Screen::Height() == _cachedScreenHeight;
    if (same) return;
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

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::SafeAreaScaler)
