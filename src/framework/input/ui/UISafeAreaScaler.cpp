#include "framework/input/ui/UISafeAreaScaler.h"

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
    _fit.Fit(panelList);
}

} // namespace JX::UITools

ENGINE_REGISTER(JX::UITools::UISafeAreaScaler)
