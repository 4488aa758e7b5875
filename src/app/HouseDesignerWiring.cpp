/*
 * Connects the house designer, its UI and the message center to the scene root and the item
 * services. The scene root can ask whether a designer exists, subscribe to its edit mode events
 * and show its button. The designer is looked up on each call, since it may be absent.
 */
#include "app/HouseDesignerWiring.h"

#include "house_designer/designer/HouseDesigner.h"
#include "house_designer/designer/HouseDesignerHelper.h"
#include "house_designer/ui/HouseDesignerUI.h"
#include "items/draggable/ItemDraggableServices.h"
#include "scene/root/SceneRootServices.h"
#include "shell/widgets/UIMessageCenter.h"

namespace gorb {

void WireHouseDesigner() {
    using QV::Brel::Kivo::HouseDesigner::HouseDesigner;
    using QV::Brel::Kivo::HouseDesigner::HouseDesignerHelper;
    using QV::Brel::Kivo::HouseDesigner::HouseDesignerUI;
    QV::Brel::Core::SceneRootServices& root = QV::Brel::Core::SceneRootServices::Current();
    root.HasHouseDesigner = [] { return HouseDesigner::HasInstance(); };
    root.SubscribeHouseDesigner = [](std::function<void(bool, std::function<void(bool)>)> onRequest,
                                     std::function<void()> onExit) {
        // Without a designer the subscription is dropped and not remembered, so the caller must
        // subscribe once the designer exists.
        if (!HouseDesigner::HasInstance()) return;
        HouseDesigner& designer = *HouseDesigner::Instance();
        // Both handlers keep their own copy of the caller's function, which therefore outlives
        // this call, and either function may be empty.
        designer.RequestToggleEditMode.Add(&designer, [onRequest](bool willEnter, std::function<void(bool)> complete) {
            if (onRequest) onRequest(willEnter, std::move(complete));
        });
        designer.OnExitEditMode.Add(&designer, [onExit] {
            if (onExit) onExit();
        });
    };
    root.HasHouseDesignerUI = [] { return HouseDesignerUI::HasInstance(); };
    root.ShowHouseDesignerButton = [](bool show) { HouseDesignerHelper::TryToggleEditModeButton(show); };
    root.SendUIMessage = [](const std::string& messageID, const std::string& argument) {
        JX::Shell::UIMessageCenter::Instance().Send(messageID, argument);
    };
    QV::Brel::Core::ItemDraggableServices::Current().IsHouseDesignerInEditMode = [] {
        // HasInstance is tested first, so a scene without a designer answers false and Instance()
        // is not reached.
        return HouseDesigner::HasInstance() && HouseDesigner::Instance()->IsEditMode();
    };
}

} // namespace gorb
