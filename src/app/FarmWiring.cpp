#include "app/FarmWiring.h"

#include "farm/land/PlantLand.h"
#include "farm/scene/FarmSceneLinks.h"
#include "farm/ui/FarmUI.h"

namespace gorb {

void WireFarm() {
    using MyGame::Farm::FarmUI;
    MyGame::Farm::FarmSceneLinks& links = MyGame::Farm::FarmSceneLinks::Current();
    links.ShowFarmUI = [](MyGame::Farm::PlantLand& land) {
        if (engine::Ref<FarmUI> ui = FarmUI::Instance()) ui->Show(land);
    };
    // A farm UI not made yet is hidden already: it is made on the first focus.
    links.HideFarmUI = [] {
        if (!FarmUI::HasInstance()) return;
        if (engine::Ref<FarmUI> ui = FarmUI::Instance()) ui->Hide();
    };
    links.UpdateFarmUI = [](MyGame::Farm::PlantState state) {
        if (!FarmUI::HasInstance()) return;
        if (engine::Ref<FarmUI> ui = FarmUI::Instance()) ui->TryUpdateUITo(state);
    };
}

} // namespace gorb
