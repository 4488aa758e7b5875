#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace QVCommon {
struct QVRaycastHit;
}

namespace QV::Brel::Core {
class EffectController;
class ObjectTappable;
} // namespace QV::Brel::Core

namespace MyGame::Farm::Data {
struct LucyCloverSaveData;
}

namespace MyGame::Farm {

/// One lucky clover on the ground; a touch on it is passed to whoever configured it.
class LuckyCloverView : public engine::Component {
public:
    static void Describe(engine::Type<LuckyCloverView>& type);

    engine::Event<LuckyCloverView&> OnTouchDown;
    bool InUse = false;

    // `data` is the saved entry shown; it must outlive the view's use (the manager re-links on every load pass).
    void Config(Data::LucyCloverSaveData* data, std::function<void(LuckyCloverView&)> onTouched);
    void Recycle();
    void ToggleActive(bool on, bool snap);
    Data::LucyCloverSaveData* SaveData() const { return _data; }

private:
    void OnMade() override;
    void OnDestroy() override;
    void OnTapped(QVCommon::QVRaycastHit hit);

    engine::Ref<QV::Brel::Core::ObjectTappable> _tappable;
    engine::Ref<QV::Brel::Core::EffectController> _effectController;
    Data::LucyCloverSaveData* _data = nullptr;
    std::function<void(LuckyCloverView&)> _onTouched;
};

} // namespace MyGame::Farm
