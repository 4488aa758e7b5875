#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "framework/helpers/TweenCache.h"
#include "framework/kernel/SingleBehaviour.h"
#include "house_designer/ui/ListController.h"
#include "house_designer/ui/TriggerAction.h"

namespace engine {
class Button;
class Camera;
class Transform;
} // namespace engine

namespace JX::UITools {
class UISafeAreaScaler;
}

namespace QV::Brel::Kivo::HouseDesigner {

class FurnitureCategoryBar;
class FurnitureList;
class HouseDesignerUI;

/// The edit screen's template is chosen by the screen's shape: "HouseDesignerUI_" and the group's name. It dies
/// with its scene and is never made on demand; the house designer makes it.
class HouseDesignerUISettings : public JX::FromBrel::Utils::ISingleBehaviourSettings {
public:
    std::string Path() const override;
    bool DontDestroyOnLoad() const override { return false; }
    bool CreateNewOrLoadFromResource() const override { return false; }
    // The template for a screen of that width over height.
    static std::string PathFor(float aspect);
};

/// The home's edit screen: the edit-mode button, the category bar and the owned-furniture list with its panel. It
/// passes the player's edit-mode and spawn requests on to the house designer and keeps the category shown.
class HouseDesignerUI : public JX::FromBrel::Utils::SingleBehaviour<HouseDesignerUI, HouseDesignerUISettings> {
public:
    static void Describe(engine::Type<HouseDesignerUI>& type);

    static constexpr std::string_view ClassName = "HouseDesignerUI";

    using ToggleCompleted = std::function<void(bool)>;

    // Called by the designer on entering (true) and leaving (false) edit mode.
    void Show(bool show);
    void ShowHouseDesignerButton(bool show);
    void ShowFurnitureList(bool show);
    // Screen y of the anchor above the list; a floating piece below it goes back to the inventory.
    float AboveFurnitureUIAnchorY() const;
    bool IsScreenBoundsOverlappingFurnitureList(const engine::Bounds& screenBounds) const;
    // The list panel's place; the designer tucks it away while something is dragged over it.
    ListController* GetListController() const { return _listController.Get(); }
    FurnitureList* GetFurnitureList() const;
    FurnitureCategoryBar* CategoryBar() const;
    engine::Button* HouseDesignerButton() const;

    // The category the list shows; "SelectAll" when made and whenever edit mode opens.
    static inline std::string CurrentCategory = "SelectAll";

    // The designer flips edit mode and calls back with true after entering, false after leaving.
    engine::Event<ToggleCompleted> OnToggleEditModeRequested;
    engine::Event<const FurnitureSpawnRequest&> OnFurnitureSpawnRequested;

    void OnHouseDesignerButtonClicked();
    void OnEditModeToggled(bool on);

private:
    void OnMade() override;
    void OnDestroy() override;
    void OnCategorySelected(std::string category);
    void OnSpawnRequested(const FurnitureSpawnRequest& request);

    engine::Ref<FurnitureCategoryBar> _categoryBar;
    engine::Ref<FurnitureList> _furnitureList;
    engine::Ref<engine::Camera> _uiCamera;
    engine::Ref<JX::UITools::UISafeAreaScaler> _safeAreaScaler;
    engine::Ref<ListController> _listController;
    engine::Ref<engine::Button> _houseDesignerButton;
    // Sprite paths of the button in and out of edit mode.
    std::string _on;
    std::string _off;
    // The button's name under it, like the other main buttons'; in edit mode the button moves up over the list, where
    // its picture says enough.
    engine::Ref<engine::Transform> _offLabel;
    engine::Ref<engine::Transform> _onPosition;
    engine::Ref<engine::Transform> _offPosition;
    engine::Ref<engine::Transform> _aboveFurnitureUIAnchor;
    JX::Common::TweenCache _tweenCache;
};

} // namespace QV::Brel::Kivo::HouseDesigner
