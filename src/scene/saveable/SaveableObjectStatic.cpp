/*
 * Registers the type with reflection under its saveable base and exposes the two flags behind
 * MarkedForSaving and StopTraversal as content fields.
 */
#include "scene/saveable/SaveableObjectStatic.h"

namespace QV::Brel::Core {

void SaveableObjectStatic::Describe(engine::Type<SaveableObjectStatic>& type) {
    type.Base<SaveableObject>()
        .Field("_hasSaveData", &SaveableObjectStatic::_hasSaveData)
        .Field("_stopTraversal", &SaveableObjectStatic::_stopTraversal);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::SaveableObjectStatic)
