/*
 * Shows or hides the house designer button, and does nothing while the designer UI has no
 * instance.
 */
#include "house_designer/designer/HouseDesignerHelper.h"

#include "house_designer/ui/HouseDesignerUI.h"

namespace QV::Brel::Kivo::HouseDesigner {

void HouseDesignerHelper::TryToggleEditModeButton(bool on) {
    if (HouseDesignerUI::HasInstance()) HouseDesignerUI::Instance()->ShowHouseDesignerButton(on);
}

} // namespace QV::Brel::Kivo::HouseDesigner
