#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "farm/plants/PlantConfig.h"
#include "framework/kernel/SingleDataAsset.h"

namespace MyGame::Farm {

/// The plant table, keyed by plant name; the name also keys seeds, shop offers and collection records.
class PlantLut : public JX::FromBrel::Utils::SingleDataAsset<PlantLut> {
public:
    static void Describe(engine::Type<PlantLut>& type);

    static constexpr std::string_view FarmPlantCategory = "FarmPlantCategory";

    const engine::OrderedMap<PlantConfig>& Plants() const { return _plants; }
    // In table order.
    std::vector<std::string> PlantNames() const;
    // None, logged, for a blank name or one the table lacks.
    const PlantConfig* GetConfig(std::string_view plantName) const;
    // The same without the log line, for callers that only ask.
    const PlantConfig* FindConfig(std::string_view plantName) const;

    void OnLoaded() override;

    // For tests and tools that build a table in code.
    engine::OrderedMap<PlantConfig>& MutablePlants() { return _plants; }

private:
    engine::OrderedMap<PlantConfig> _plants;
};

} // namespace MyGame::Farm
