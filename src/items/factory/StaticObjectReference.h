#pragma once

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"

namespace QV::Brel::Core {

/// A data asset through which furniture, items and plants name their templates: the template whose root carries a
/// component of type T.
template <class T>
class StaticObjectReference : public engine::DataAsset {
public:
    using ComponentType = T;

    // The template object the reference stands for.
    engine::Asset<engine::Template> Template;
};

} // namespace QV::Brel::Core
