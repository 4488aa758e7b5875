#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {
class Collider2D;
class Transform;
struct PointerEventData;
} // namespace engine

namespace QV::Brel::Core {
class EffectController;
}

namespace QV::Brel::Core::VisualScripting {
class GraphCustomEventSender;
}

namespace MyGame::Farm {

class DraggableSticker;

/// The watering can under the finger: while its spout is over a plot it tilts, pours and sounds, and every move
/// tells the plot's graph that water is coming.
class UIWaterStickerHandler : public engine::Component {
public:
    static void Describe(engine::Type<UIWaterStickerHandler>& type);

    static inline const engine::Vector3 RotateTo{0.0f, 0.0f, 30.0f};
    static inline const engine::Vector3 DefaultRotate{0.0f, 0.0f, 0.0f};

    void Init();
    void Show();
    void Hide();
    void StopWatering();
    void RotateAndWater();
    void TryToWater(bool isOverlappingLand);
    bool IsOverlappingLand() const;
    void UpdateDraggingPos(const engine::PointerEventData& pointer);
    void HandleStickerOnDragging();

    bool IsWatering() const { return _isWatering; }
    DraggableSticker* Sticker() const;

private:
    void OnDestroy() override;

    engine::Ref<engine::Transform> _icon;
    engine::Ref<DraggableSticker> _sticker;
    engine::Ref<QV::Brel::Core::VisualScripting::GraphCustomEventSender> _sender;
    engine::Ref<engine::Collider2D> _waterCollider;
    engine::Ref<QV::Brel::Core::EffectController> _effectController;
    engine::Ref<engine::Transform> _defaultStickerPos;
    // Which layers count as land.
    uint32_t _landLayerMask = 0xFFFFFFFFu;
    bool _isWatering = false;
    engine::TweenHandle _tween;
    int _wateringSoundId = -1;
};

} // namespace MyGame::Farm
