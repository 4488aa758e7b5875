#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "farm/currency/UIPriceUnitView.h"
#include "farm/records/PriceUnit.h"

namespace QV::Brel::Kivo::HouseDesigner {

/// The offer to extend the home: shows the price and asks whether to go ahead. Either answer leaves the home as it
/// is; nothing is charged.
class UIRoomUnlockController : public engine::Component {
public:
    static void Describe(engine::Type<UIRoomUnlockController>& type);

    static constexpr std::string_view ClassName = "UIRoomUnlockController";

    const MyGame::Wallet::PriceUnit& Price() const { return _priceUnit; }
    // The question, in the player's language.
    std::string Question() const;
    void OnWantToExtendClicked();

protected:
    void OnMade() override;
    void OnDestroy() override;

private:
    void OnSceneInitialized();

    engine::Ref<engine::Button> _wantToExtendButton;
    MyGame::Wallet::PriceUnit _priceUnit;
    engine::Ref<MyGame::Wallet::UIPriceUnitView> _priceButton;
    // A key of the game's string table.
    std::string _localizedString;
    bool _subscribedToSceneInitialized = false;
};

} // namespace QV::Brel::Kivo::HouseDesigner
