#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/time/TimeSpan.h"
#include "engine/math/Vector.h"
#include "engine/reflect/Type.h"
#include "farm/plants/HumidLevel.h"
#include "farm/plants/PlantTagType.h"
#include "farm/records/HarvestLevel.h"
#include "farm/records/PriceUnit.h"

namespace engine {
class VectorSprite;
}

namespace MyGame::Farm {

/// One plant's row of the plant table: how it grows, dries, thrives and pays.
struct PlantConfig {
    static void Describe(engine::Type<PlantConfig>& type);

    /// One humidity band: humidity above `Threshold` (0 to 1) belongs to it, and health moves by
    /// `HealthIncreaseSpeed` every second spent in it.
    struct HumidLevelInfo {
        static void Describe(engine::Type<HumidLevelInfo>& type);

        float Threshold = 0.0f;
        float HealthIncreaseSpeed = 0.0f;

        friend bool operator==(const HumidLevelInfo&, const HumidLevelInfo&) = default;
    };

    using Sprite = engine::Asset<engine::VectorSprite>;

    PlantConfig();

    std::string PlantName;
    // Resource path of the plant's definition, through which its template is made.
    std::string TemplatePath;
    float WaterHumidDecreasePerSec = 0.0f;
    // Keyed by the level's name; a level the table leaves out keeps its default row.
    engine::OrderedMap<HumidLevelInfo> HumidLevelConf;
    // Keyed by the grade's name: the count range of a harvest, lower bound inclusive, upper exclusive.
    engine::OrderedMap<engine::Vector2Int> HarvestLevelConf;
    engine::Vector2 HarvestFxScaleSizeRange{1.4f, 1.7f};
    // In 100 ns ticks.
    std::int64_t PlantGrowTimeSpanLong = 0;
    int SellingUnitPrice = 0;
    Sprite SeedIcon;
    Sprite SeedBagIcon;
    Sprite PlantIcon;
    UICollectionPlantsTagType Tag1 = UICollectionPlantsTagType::None;
    UICollectionPlantsTagType Tag2 = UICollectionPlantsTagType::None;
    std::string RewardGiftFurnitureID;
    Wallet::PriceUnit ShopSeedSellingPrice;

    engine::TimeSpan PlantGrowTimeSpan() const { return engine::TimeSpan(PlantGrowTimeSpanLong); }
    void SetPlantGrowTimeSpan(engine::TimeSpan span) { PlantGrowTimeSpanLong = span.Ticks(); }

    // The band's row, or its default when the table has none for it.
    HumidLevelInfo HumidInfo(HumidLevel level) const;
    // The grade's count range, or its default when the table has none for it.
    engine::Vector2Int HarvestRange(HarvestLevel level) const;

    // The text of "#PlantName_" + the plant name in the current language.
    std::string GetLocalizedPlantName() const;
    // How long the soil takes to dry from `currentHumid` down to the level's threshold. Soil that never dries takes
    // the largest span.
    engine::TimeSpan GetSecondsToReachHumidLevel(float currentHumid, HumidLevel toLevel) const;

    static HumidLevelInfo DefaultHumidInfo(HumidLevel level);
    static engine::Vector2Int DefaultHarvestRange(HarvestLevel level);
};

} // namespace MyGame::Farm
