/*
 * Shows and closes the delivery pop-up and answers whether deliveries are expected.
 * ShowDeliveryPopup reaches the single instance and calls Show, which fades in the backdrop; the
 * button runs Confirm, which closes the pop-up and broadcasts the message that DeliveryPack
 * listens for. Both fades share one tween cache.
 */
#include "house_designer/home/DeliveryPackManager.h"

#include "engine/reflect/Type.h"
#include "engine/tween/Tween.h"
#include "shell/widgets/UIMessageCenter.h"

namespace QV::Brel::Kivo::HouseDesigner {

void DeliveryPackManager::Describe(engine::Type<DeliveryPackManager>& type) {
    type.Base<engine::Component>()
        .Field("_bg", &DeliveryPackManager::_bg)
        .Field("_button", &DeliveryPackManager::_button)
        .Method("Confirm", &DeliveryPackManager::Confirm);
}

std::deque<MyGame::Inventory::InventoryManager::Row*> DeliveryPackManager::ExpectedDeliveryItems() {
    return MyGame::Inventory::InventoryManager::Instance().GetNewDeliveryItems();
}

bool DeliveryPackManager::HasPacksToReceive() {
    // The rows are fetched anew on each call, so the answer follows the inventory.
    return !ExpectedDeliveryItems().empty();
}

void DeliveryPackManager::ShowDeliveryPopup() {
    if (engine::Ref<DeliveryPackManager> manager = Instance()) manager->Show();
}

void DeliveryPackManager::OnMade() {
    if (_button) _button->OnClick.Add(this, &DeliveryPackManager::Confirm);
}

void DeliveryPackManager::OnDestroy() {
    // The fades hold a plain reference to the backdrop image, so they must not outlive this
    // component.
    _tweens.KillAll(false);
}

void DeliveryPackManager::Show() {
    GetEntity().SetActive(true);
    if (!_bg) return;
    engine::Image& backdrop = *_bg;
    // Starts from transparent black, so each showing fades from alpha 0 to 0.5 over 0.3 seconds.
    backdrop.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    _tweens.KillAll(false);
    _tweens.Add(engine::Tween::Fade([&backdrop] { return backdrop.GetColor(); },
                                    [&backdrop](engine::Color color) { backdrop.SetColor(color); }, BackdropAlpha,
                                    FadeSeconds)
                    .SetTarget(backdrop));
}

void DeliveryPackManager::Confirm() {
    GetEntity().SetActive(false);
    if (_bg) {
        engine::Image& backdrop = *_bg;
        // Drops a fade-in that is still running, since two fades would write the same colour.
        _tweens.KillAll(false);
        _tweens.Add(engine::Tween::Fade([&backdrop] { return backdrop.GetColor(); },
                                        [&backdrop](engine::Color color) { backdrop.SetColor(color); }, 0.0f,
                                        FadeSeconds)
                        .SetTarget(backdrop));
    }
    // Sent even without a backdrop, because the box depends on this message to hide.
    JX::Shell::UIMessageCenter::Instance().Send(JX::Shell::UIMessageCenter::OnAllDeliveryPacksConfirmed);
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::DeliveryPackManager)
