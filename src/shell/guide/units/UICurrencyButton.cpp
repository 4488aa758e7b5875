/*
 * Answers a tap on the coin display by playing its sound, opening the super page through functions
 * supplied by the main UI, and then raising the dialogue layer and the floating lines. Going
 * through the links spares the button a direct dependency on the page.
 */
#include "shell/guide/units/UICurrencyButton.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Registry.h"
#include "engine/ui/Button.h"
#include "shell/audio/GameAudioLut.h"
#include "shell/guide/dialog/UIDialogManager.h"

namespace JX::Shell {

// Built on the first call and shared, so functions set by the main UI reach whichever button is
// tapped.
UICurrencyButtonLinks& UICurrencyButtonLinks::Current() {
    static UICurrencyButtonLinks links;
    return links;
}

void UICurrencyButton::Describe(engine::Type<UICurrencyButton>& type) {
    type.Field("_uiSound", &UICurrencyButton::_uiSound);
}

void UICurrencyButton::OnMade() {
    GetComponent<engine::Button>()->OnClick.Add(this, &UICurrencyButton::OnClick);
}

void UICurrencyButton::OnClick() {
    GameAudioLut::Play(_uiSound);
    const UICurrencyButtonLinks& links = UICurrencyButtonLinks::Current();
    if (links.ShowUISuperPageManager) links.ShowUISuperPageManager(false);
    // Last among their siblings: drawn over the page that just opened.
    UIDialogManager::Instance()->GetTransform().SetAsLastSibling();
    // Raised after the dialogue layer, so under a common parent these lines are drawn above the
    // dialogue too.
    if (links.GetItemLogTransform)
        if (engine::Transform* log = links.GetItemLogTransform()) log->SetAsLastSibling();
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UICurrencyButton)
