/*
 * Registers the tag list as a field and the asset type with the engine.
 */
#include "items/tags/ItemTagsLut.h"

namespace QV::Brel::Core {

void ItemTagsLut::Describe(engine::Type<ItemTagsLut>& type) {
    type.Field("_itemTags", &ItemTagsLut::_itemTags);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemTagsLut)
