/*
 * Reads a name out of a content table by index and reports a missing table and a bad index with
 * the same exception type.
 */
#include "graph_bridge/helpers/GraphRuntimeEnum.h"

#include <stdexcept>

namespace QV::Brel::Core::VisualScripting {

void GraphRuntimeEnum::Describe(engine::Type<GraphRuntimeEnum>& type) {
    type.Field("_enumList", &GraphRuntimeEnum::_enumList);
}

void GraphRuntimeEnumHolder::Describe(engine::Type<GraphRuntimeEnumHolder>& type) {
    type.Field("_enumTable", &GraphRuntimeEnumHolder::_enumTable).Field("Index", &GraphRuntimeEnumHolder::Index);
}

std::string GraphRuntimeEnumHolder::GetEnumName() const {
    if (!_enumTable) throw std::out_of_range("GraphRuntimeEnumHolder: no table");
    // A negative index needs no test of its own: -1 turns into the largest size_t, which at()
    // rejects.
    return _enumTable->EnumList().at(static_cast<size_t>(Index));
}

} // namespace QV::Brel::Core::VisualScripting

ENGINE_REGISTER(QV::Brel::Core::VisualScripting::GraphRuntimeEnum)
ENGINE_REGISTER(QV::Brel::Core::VisualScripting::GraphRuntimeEnumHolder)
