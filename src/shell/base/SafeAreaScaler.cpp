/*
 * Refits the listed panels at start, on a size change of the component's own rectangle, and on
 * request; each path goes through Check, which applies the Android switch.
 */
#include "shell/base/SafeAreaScaler.h"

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
    // Remembering the size here keeps the first OnUpdate from checking again for the same size.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform())) _lastSize = rect->Size();
}

void SafeAreaScaler::OnUpdate() {
    auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform());
    // Without a RectTransform there is no size to watch, leaving only the start and ForceUpdate.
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
    _fit.Fit(panelList);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::SafeAreaScaler)
