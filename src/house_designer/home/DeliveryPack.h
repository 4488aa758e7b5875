#pragma once

#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "engine/vector/VectorSprite.h"
#include "framework/input/raycast/QVRaycastHit.h"
#include "items/tappable/ObjectTappable.h"
#include "scene/kernel/ObjectInitializer.h"

namespace QV::Brel::Kivo::HouseDesigner {

/// The delivery box in the room: it stands closed while deliveries are expected and opens the delivery pop-up when
/// tapped.
class DeliveryPack : public Core::ObjectInitializer {
public:
    static void Describe(engine::Type<DeliveryPack>& type);

    static constexpr std::string_view ClassName = "DeliveryPack";

    enum class BoxState : int { Hide = 0, VisibleClosed = 1, VisibleOpen = 2, VisibleClosedAndBounce = 3 };

    void Initialize() override;
    // A value outside the four states changes nothing.
    void UpdateBoxState(BoxState state);

    BoxState State() const { return _state; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTouchDown(QVCommon::QVRaycastHit hit);
    void OnAllDeliveryPacksConfirmed();

    engine::Ref<engine::VectorSpriteRenderer> _box;
    engine::Ref<Core::ObjectTappable> _objectTappable;
    engine::Asset<engine::VectorSprite> _closed;
    engine::Asset<engine::VectorSprite> _open;
    BoxState _state = BoxState::Hide;
};

} // namespace QV::Brel::Kivo::HouseDesigner
