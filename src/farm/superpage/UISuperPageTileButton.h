#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace MyGame::SuperPage {

/// A super-page tile: its tap reaches the page with the tile's id.
class UISuperPageTileButton : public engine::Component {
public:
    static void Describe(engine::Type<UISuperPageTileButton>& type);

private:
    void OnMade() override;
    void OnClicked();

    engine::Ref<engine::Button> _button;
    std::string _tileID;
};

} // namespace MyGame::SuperPage
