#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "shell/items/ItemPack.h"
#include "shell/items/UIItemUnitView.h"
#include "shell/pages/UISinglePage.h"

namespace JX::Shell::PopOuts {

/// Hands the player a pack: grants it all at once, then reveals the units one per press of its confirm button.
class UIGetNewItemPopOut
    : public UISinglePage<UIGetNewItemPopOut,
                          FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<UIGetNewItemPopOut>> {
public:
    static constexpr std::string_view ClassName = "UIGetNewItemPopOut";
    // What a plant never collected shows in place of its name.
    static constexpr std::string_view UnknownPlantName = "? ? ?";

    static void Describe(engine::Type<UIGetNewItemPopOut>& type);

    // The pack must hold at least one unit; an empty one is refused with an error and nothing shows.
    void DoShow(const Items::ItemPack& itemPack);
    void OnConfirmClick();
    // An early close: the reveals left are skipped, so the currency views catch up at once.
    void OnBackButtonClicked() override;

    // Units still to reveal after the one shown.
    size_t PendingReveals() const { return _getAction.size(); }
    bool HasPendingEffect() const { return static_cast<bool>(_onConfirmAction); }

protected:
    void OnMade() override;

private:
    void ShowItemUnit(const Items::ItemPackUnit& unit);
    void RunNextStep();
    // A fixed name, or none for the claim line in the current language.
    void SetItemName(std::optional<std::string> text);

    engine::Ref<engine::Text> _itemName;
    engine::Ref<Items::UIItemUnitView> _itemUnitView;
    engine::Ref<engine::Button> _confirmButton;
    engine::Ref<engine::Entity> _newSeedBadge;
    engine::Ref<engine::Animator> _animator;
    // The string-table key of the name line for currency and furniture.
    std::string _claimLocalizedString;
    std::function<void()> _onConfirmAction;
    std::deque<std::function<void()>> _getAction;
    bool _hasShownUnit = false;
};

} // namespace JX::Shell::PopOuts
