#pragma once

#include "engine/core/Component.h"
#include "engine/render/SortingGroup.h"
#include "scene/rendering/SortedRendererController.h"
#include "scene/rendering/SortingProxyObject.h"

namespace QV::Brel::Core {

/// Keeps a sprite mask on the orders an object draws at: its own order and a few above, in its layer, refreshed
/// whenever the object's render order changes.
class SortedSpriteMask : public engine::Component {
public:
    static void Describe(engine::Type<SortedSpriteMask>& type);

    void Refresh();

    SortingProxyObject _sortingProxyObject;
    engine::Ref<SortedRendererController> _sortedRendererController;
    engine::Ref<engine::SpriteMask> _spriteMask;
    int _heightBetweenFrontAndBack = 10;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace QV::Brel::Core
