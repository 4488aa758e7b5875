#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "framework/kernel/SingleDataAsset.h"

namespace MyGame::Pets {

/// One pet of the pet table: its id and the pet item template it is made from.
struct PetConfig {
    static void Describe(engine::Type<PetConfig>& type);

    std::string PetId;
    engine::Asset<engine::Template> Template;
};

/// The pet table, keyed by pet id in authored order.
class PetLut : public JX::FromBrel::Utils::SingleDataAsset<PetLut> {
public:
    static void Describe(engine::Type<PetLut>& type);

    std::vector<std::string> PetNames() const;
    std::vector<PetConfig> AllPets() const;
    engine::OrderedMap<PetConfig>& MutablePets() { return _petDic; }

private:
    engine::OrderedMap<PetConfig> _petDic;
};

} // namespace MyGame::Pets
