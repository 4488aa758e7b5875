/*
 * Describes the pet table and hands out its ids or its rows as fresh lists, both walked in the
 * table's own order, so equal positions match while the table is unchanged.
 */
#include "farm/pets/PetConfig.h"

#include "engine/reflect/Registry.h"

namespace MyGame::Pets {

void PetConfig::Describe(engine::Type<PetConfig>& type) {
    type.Field("PetId", &PetConfig::PetId).Field("Template", &PetConfig::Template);
}

void PetLut::Describe(engine::Type<PetLut>& type) {
    type.Base<engine::DataAsset>().Field("_petDic", &PetLut::_petDic);
}

std::vector<std::string> PetLut::PetNames() const {
    std::vector<std::string> names;
    for (const auto& [id, config] : _petDic)
        names.push_back(id);
    return names;
}

// The rows are copies; changing one leaves the table as it was.
std::vector<PetConfig> PetLut::AllPets() const {
    std::vector<PetConfig> pets;
    for (const auto& [id, config] : _petDic)
        pets.push_back(config);
    return pets;
}

} // namespace MyGame::Pets

ENGINE_REGISTER(MyGame::Pets::PetConfig)
ENGINE_REGISTER(MyGame::Pets::PetLut)
