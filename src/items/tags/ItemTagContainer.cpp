/*
 * Answers whether an entity carries at least one of the requested tags, and takes the list of
 * selectable tags from the shared ItemTagsLut asset.
 */
#include "items/tags/ItemTagContainer.h"

#include <algorithm>

#include "items/tags/ItemTagsLut.h"

namespace QV::Brel::Core {

void ItemTagContainer::Describe(engine::Type<ItemTagContainer>& type) {
    type.Field("_tags", &ItemTagContainer::_tags);
}

const std::vector<std::string>& ItemTagContainer::StringTable() {
    return ItemTagsLut::Instance().ItemTags();
}

bool ItemTagContainer::ContainsAny(const engine::Entity& entity, std::span<const std::string> identifiers) {
    engine::Ref<ItemTagContainer> container = entity.GetComponent<ItemTagContainer>();
    // An entity without a container matches nothing, and neither does an empty tag or identifier
    // list.
    if (!container) return false;
    return std::ranges::any_of(container->_tags, [&](const std::string& tag) {
        return std::ranges::find(identifiers, tag) != identifiers.end();
    });
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemTagContainer)
