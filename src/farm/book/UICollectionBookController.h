#pragma once

#include <string>
#include <string_view>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LocalizedText.h"
#include "farm/collection/CollectionManager.h"
#include "framework/kernel/SettingsProviders.h"
#include "shell/pages/UISinglePage.h"

namespace MyGame::Farm {

class UICollectionBookController;
class UICollectionCategoryTabsBar;
class UICollectionIconList;
class UICollectionPlantDetailPanelController;

using UICollectionBookSettings =
    JX::FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<UICollectionBookController>;

/// The collection book page: every plant of the table as a sketch or, once harvested, as its icon, and the count of
/// collected plants. A tap on a collected plant opens its detail panel.
class UICollectionBookController
    : public JX::Shell::UISinglePage<UICollectionBookController, UICollectionBookSettings> {
public:
    static void Describe(engine::Type<UICollectionBookController>& type);

    static constexpr std::string_view ClassName = "UICollectionBookController";

    void UpdateCollectionProgress(CollectionType type);
    void ShowPlantDetailPanel(CollectionType type, const std::string& name);
    void OnDetailPanelClosed();

protected:
    void OnMade() override;
    void OnShowInternal() override;
    void OnHideInternal() override;

private:
    engine::Ref<UICollectionCategoryTabsBar> _categoryTabsBar;
    engine::Ref<UICollectionIconList> _iconList;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<UICollectionPlantDetailPanelController> _plantDetailPanel;
    engine::Ref<engine::LocalizedText> _collectedCountTextValue;
};

} // namespace MyGame::Farm
