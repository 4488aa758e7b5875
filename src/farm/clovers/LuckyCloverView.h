#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"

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

    // Shows the saved entry at its place; the entry itself stays in the saved list, which links back to the view.
    void Config(const Data::LucyCloverSaveData& data, std::function<void(LuckyCloverView&)> onTouched);
    void Recycle();
    void ToggleActive(bool on, bool snap);
    const std::optional<engine::Vector3>& Pos() const { return _data; }

private:
    void OnMade() override;
    void OnDestroy() override;
    void OnTapped(QVCommon::QVRaycastHit hit);

    engine::Ref<QV::Brel::Core::ObjectTappable> _tappable;
    engine::Ref<QV::Brel::Core::EffectController> _effectController;
    // The place of the entry shown, while in use.
    std::optional<engine::Vector3> _data;
    std::function<void(LuckyCloverView&)> _onTouched;
};

} // namespace MyGame::Farm
