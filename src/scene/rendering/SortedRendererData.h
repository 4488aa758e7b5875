#pragma once

#include <climits>

#include "engine/core/Component.h"

namespace QV::Brel::Core {

/// A renderer's order relative to the other renderers of its object.
class SortedRendererData : public engine::Component {
public:
    static void Describe(engine::Type<SortedRendererData>& type);

    // A data component made at run time has not seen its renderer yet.
    static constexpr int Unset = INT_MIN;

    int BaseSortingOrder() const { return baseSortingOrder; }
    void SetBaseSortingOrder(int order) { baseSortingOrder = order; }

    int baseSortingOrder = Unset;
};

} // namespace QV::Brel::Core
