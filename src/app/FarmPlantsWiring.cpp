/*
 * Connects the plant table, the daily seed helper and the collection manager to four sets of shell
 * links. Icons and names are looked up by plant name through PlantLut, and a name the table lacks
 * still gets a usable answer. The singletons are fetched inside the lambdas, so wiring itself does
 * not ask for them.
 */
#include "app/FarmPlantsWiring.h"

#include "farm/collection/CollectionManager.h"
#include "farm/dailyseed/DailyFreeSeedHelper.h"
#include "farm/plants/PlantLut.h"
#include "shell/items/ItemPackLinks.h"
#include "shell/mainui/MainUILinks.h"
#include "shell/popouts/PopOutLinks.h"
#include "shell/starters/GameModuleLinks.h"

namespace gorb {

namespace {
using Sprite = engine::Asset<engine::VectorSprite>;

// No picture for a plant the table lacks; the views then show none.
template <class Pick>
Sprite IconOf(const std::string& plantName, Pick pick) {
    const MyGame::Farm::PlantConfig* config = MyGame::Farm::PlantLut::Instance().GetConfig(plantName);
    // The picker runs only on a config that was found, so the icon lambdas below may take it by
    // reference and need no null check.
    return config ? pick(*config) : Sprite{};
}
} // namespace

void WireFarmPlants() {
    using MyGame::Farm::PlantConfig;
    using MyGame::Farm::PlantLut;

    JX::Shell::GameModuleLinks& modules = JX::Shell::GameModuleLinks::Current();
    modules.PreloadPlantTable = [] { PlantLut::TryPreloadInstance(); };
    // The hook is called for its effect, and no list is handed back to the caller.
    modules.RefreshDailySeedList = [] { MyGame::Farm::DailyFreeSeedHelper::GetDailySeedList(); };
    JX::Shell::MainUILinks::Current().HasSeedToClaim = [] {
        return MyGame::Farm::DailyFreeSeedHelper::HasSeedToClaim();
    };

    JX::Items::ItemPackLinks& packs = JX::Items::ItemPackLinks::Current();
    packs.PlantNames = [] { return PlantLut::Instance().PlantNames(); };
    packs.SeedBagIcon = [](const std::string& plantName) {
        return IconOf(plantName, [](const PlantConfig& config) { return config.SeedBagIcon; });
    };
    packs.SeedIcon = [](const std::string& plantName) {
        return IconOf(plantName, [](const PlantConfig& config) { return config.SeedIcon; });
    };

    JX::Shell::PopOuts::PopOutLinks& popOuts = JX::Shell::PopOuts::PopOutLinks::Current();
    popOuts.HasPlantCollectedBefore = [](const std::string& plantName) {
        return MyGame::Farm::CollectionManager::Instance().HasPlantCollectedBefore(plantName);
    };
    popOuts.LocalizedPlantName = [](const std::string& plantName) {
        const PlantConfig* config = PlantLut::Instance().GetConfig(plantName);
        // An unknown plant shows the name that was passed in, so the pop-out still has text where
        // an icon lookup would give an empty sprite.
        return config ? config->GetLocalizedPlantName() : plantName;
    };
}

} // namespace gorb
