/*
 * Describes the recorded base order as a field and registers the component that carries it.
 */
#include "scene/rendering/SortedRendererData.h"

namespace QV::Brel::Core {

void SortedRendererData::Describe(engine::Type<SortedRendererData>& type) {
    type.Field("baseSortingOrder", &SortedRendererData::baseSortingOrder);
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::SortedRendererData)
