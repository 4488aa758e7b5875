#include "items/bags/SingleShouderBagSaveData.h"

namespace QV::Brel::Core {

void SingleShouderBagSaveData::Describe(engine::Type<SingleShouderBagSaveData>& type) {
    type.Base<ItemSaveData>().Field("Index", &SingleShouderBagSaveData::Index);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::SingleShouderBagSaveData)
