#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"

namespace engine {
class BoxCollider2D;
class VectorSpriteRenderer;
struct PointerEventData;
} // namespace engine

namespace JX::Shell {
class UITrashBin;
}

namespace QV::Brel::Core::VisualScripting {
class GraphCustomEventSender;
}

namespace MyGame::Farm {

class DraggableSticker;
class PlantInfoView;

/// The seed under the finger while sowing: dropped on the plot it sows, on the bin it asks to throw the seed
/// away, held over the zoomer it shows what the plant is.
class UISeedStickerHandler : public engine::Component {
public:
    static void Describe(engine::Type<UISeedStickerHandler>& type);

    void Init();
    // Takes the seed's id by value: the row it came from may go while the sticker still holds it.
    void Config(std::string seedGuid);
    void UpdateDraggingPos(const engine::PointerEventData& pointer);
    void NotifyDragEnd();
    void Show();
    void Hide();
    // The bin and the zoomer take part only once the player has sown a first seed.
    void SetDropTargetsActive(bool on);

    bool IsOverlappingTrashBin() const;
    bool IsOverlappingZoomer() const;
    bool IsOverlappingLand() const;
    // The drag collider's world box, and the same in screen pixels of the main camera.
    engine::Bounds SeedBounds() const;
    engine::Bounds SeedScreenBounds() const;

    const std::string& CurrentSeedGuid() const { return _currentSeedGuid; }
    DraggableSticker* Sticker() const;

private:
    engine::Ref<DraggableSticker> _sticker;
    engine::Ref<QV::Brel::Core::VisualScripting::GraphCustomEventSender> _sender;
    engine::Ref<engine::VectorSpriteRenderer> _spriteRenderer;
    engine::Ref<engine::BoxCollider2D> _dragCollider;
    engine::Ref<JX::Shell::UITrashBin> _trashBin;
    engine::Ref<JX::Shell::UITrashBin> _seedZoomer;
    engine::Ref<MyGame::Farm::PlantInfoView> _plantInfo;
    std::string _currentSeedGuid;
    // Which layers count as land.
    uint32_t _landLayerMask = 0xFFFFFFFFu;
};

} // namespace MyGame::Farm
