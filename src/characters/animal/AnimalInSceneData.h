#pragma once

#include "engine/reflect/Type.h"

namespace QV::Brel::Core::Animal2 {

/// What a character placed in a scene keeps beside its look.
class AnimalInSceneData final : public engine::Record {
public:
    static void Describe(engine::Type<AnimalInSceneData>& type);

    // Muddy after a romp; a wash clears it.
    bool IsDirty = false;

    friend bool operator==(const AnimalInSceneData& a, const AnimalInSceneData& b) { return a.IsDirty == b.IsDirty; }
};

} // namespace QV::Brel::Core::Animal2
