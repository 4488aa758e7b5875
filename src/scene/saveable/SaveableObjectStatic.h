#pragma once

#include "scene/saveable/SaveableObject.h"

namespace QV::Brel::Core {

/// A saveable object that its scene's author placed, rather than one spawned as an item; base of the scene root
/// and of furniture. Content says whether it is saved and whether the walk enters it.
class SaveableObjectStatic : public SaveableObject {
public:
    static void Describe(engine::Type<SaveableObjectStatic>& type);

    bool MarkedForSaving() const override { return _hasSaveData; }
    bool StopTraversal() const override { return _stopTraversal; }

protected:
    bool _hasSaveData = false;
    bool _stopTraversal = false;
};

} // namespace QV::Brel::Core
