#pragma once

#include <functional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/pages/UISinglePage.h"

namespace JX::Shell::PopOuts {

/// One message with a confirm button that closes it; kept across scenes.
class UISimpleDialogPopOut
    : public UISinglePage<UISimpleDialogPopOut, FromBrel::Utils::DefaultSingleBehaviourSettings<UISimpleDialogPopOut>> {
public:
    static void Describe(engine::Type<UISimpleDialogPopOut>& type);

    // The callback is kept but never called: the confirm only closes the dialog.
    void DoShow(const std::string& title, std::function<void(bool)> callback);
    void OnConfirmClick();

    const std::string& Title() const;

protected:
    void OnMade() override;

private:
    engine::Ref<engine::Button> _confirmButton;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Image> _image;
    std::string _greyMaterial, _defaultMaterial;
    engine::Ref<engine::Text> _priceText;
    std::function<void(bool)> _onCallback;
};

} // namespace JX::Shell::PopOuts
