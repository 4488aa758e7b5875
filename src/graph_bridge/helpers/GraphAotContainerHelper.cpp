/*
 * Fills, copies and shuffles the shared value lists that graphs hold.
 */
#include "graph_bridge/helpers/GraphAotContainerHelper.h"

#include "framework/helpers/Utils.h"
#include "items/areas/ActionAreaAttach.h"
#include "scene/ids/MyListPool.h"

namespace QV::Brel::Core::VisualScripting {

GraphList GraphAotContainerHelper::GetPossessedObjects(const ActionAreaAttach& area, const engine::TypeInfo& type,
                                                       GraphList resultList) {
    if (!resultList) resultList = std::make_shared<std::vector<engine::Value>>();
    // The typed list is borrowed from a pool and goes back once its contents are boxed into the
    // result.
    auto possessed = Utility::MyListPool::Alloc<engine::Ref<SaveableObject>>();
    area.GetPossessedObjects(type, possessed);
    for (const auto& held : possessed)
        resultList->emplace_back(held.Get());
    Utility::MyListPool::Release(possessed);
    return resultList;
}

GraphList GraphAotContainerHelper::Shuffle(GraphList list, bool inPlace) {
    if (!list) return list;
    // The copy replaces only the local pointer, so the caller's list keeps its order. It reads
    // through the pointer, which is why null returns first.
    if (!inPlace) list = std::make_shared<std::vector<engine::Value>>(*list);
    JX::FromBrel::Utils::Utils::RandomArray(*list);
    return list;
}

} // namespace QV::Brel::Core::VisualScripting
