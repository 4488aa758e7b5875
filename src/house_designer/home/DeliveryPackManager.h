#pragma once

#include <deque>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "farm/inventory/InventoryManager.h"
#include "framework/helpers/TweenCache.h"
#include "framework/kernel/SingleBehaviour.h"

namespace QV::Brel::Kivo::HouseDesigner {

class DeliveryPackManager;

/// Found in the scene or made from the template "DeliveryPackManager"; it dies with its scene.
class DeliveryPackManagerSettings
    : public JX::FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<DeliveryPackManager> {};

/// The delivery pop-up over a dimmed backdrop; confirming it tells the box that every delivery was seen. It grants
/// nothing: the deliveries stay configured.
class DeliveryPackManager
    : public JX::FromBrel::Utils::SingleBehaviour<DeliveryPackManager, DeliveryPackManagerSettings> {
public:
    static void Describe(engine::Type<DeliveryPackManager>& type);

    static constexpr std::string_view ClassName = "DeliveryPackManager";
    static constexpr float FadeSeconds = 0.3f;
    static constexpr float BackdropAlpha = 0.5f;

    // The inventory's configured delivery rows, as a new queue.
    static std::deque<MyGame::Inventory::InventoryManager::Row*> ExpectedDeliveryItems();
    static bool HasPacksToReceive();
    static void ShowDeliveryPopup();

    void Show();
    void Confirm();

protected:
    void OnMade() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Image> _bg;
    engine::Ref<engine::Button> _button;
    JX::Common::TweenCache _tweens;
};

} // namespace QV::Brel::Kivo::HouseDesigner
