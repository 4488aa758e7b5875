/*
 * Checks the plant table as soon as it is loaded and answers lookups by plant name. A bad row
 * throws at load, naming its place in the asset, so lookups in a loaded table meet known level
 * names, ordered ranges and grow times of zero or more.
 */
#include "farm/plants/PlantLut.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Registry.h"
#include "framework/kernel/Blank.h"

namespace MyGame::Farm {

void PlantLut::Describe(engine::Type<PlantLut>& type) {
    type.Base<engine::DataAsset>().Field("_plants", &PlantLut::_plants);
}

void PlantLut::OnLoaded() {
    // The key is the name everywhere else; a row may leave its own name out, but not contradict the key.
    auto fail = [&](const std::string& place, const std::string& message) {
        throw engine::ContentError(fmt::format("{}: /_plants/{}: {}", ResourcePath(), place, message));
    };
    for (auto& [name, config] : _plants) {
        // Filled in before the comparison below, so an omitted name passes and only a differing
        // one fails.
        if (config.PlantName.empty()) config.PlantName = name;
        if (config.PlantName != name) fail(name + "/PlantName", "\"" + config.PlantName + "\" differs from its key");
        // Keys are plain strings, so a misspelt level would otherwise go unnoticed and the default
        // row be used in its place.
        for (const auto& entry : config.HumidLevelConf)
            if (!engine::EnumFromName<HumidLevel>(entry.first))
                fail(name + "/HumidLevelConf/" + entry.first, "no such humidity level");
        for (const auto& [grade, range] : config.HarvestLevelConf) {
            if (!engine::EnumFromName<HarvestLevel>(grade))
                fail(name + "/HarvestLevelConf/" + grade, "no such harvest grade");
            // Equal bounds pass: {3, 3} is a fixed count of 3, while {5, 3} is refused.
            if (range.x > range.y) fail(name + "/HarvestLevelConf/" + grade, "the lower bound is above the upper");
        }
        if (config.PlantGrowTimeSpanLong < 0) fail(name + "/PlantGrowTimeSpanLong", "a grow time below zero");
    }
}

std::vector<std::string> PlantLut::PlantNames() const {
    std::vector<std::string> names;
    names.reserve(_plants.Size());
    for (const auto& entry : _plants)
        names.push_back(entry.first);
    return names;
}

// A blank name is turned away before the map is searched; a pointer that is found belongs to the
// table.
const PlantConfig* PlantLut::FindConfig(std::string_view plantName) const {
    if (JX::FromBrel::Utils::IsBlank(plantName)) return nullptr;
    return _plants.Find(std::string(plantName));
}

const PlantConfig* PlantLut::GetConfig(std::string_view plantName) const {
    const PlantConfig* config = FindConfig(plantName);
    if (!config) engine::Log::Warning("PlantLut.GetConfig: plantName={} not found", plantName);
    return config;
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::PlantLut)
