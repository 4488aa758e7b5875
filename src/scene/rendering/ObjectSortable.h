#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "scene/kernel/IInitializeable.h"
#include "scene/kernel/ObjectInitializer.h"
#include "scene/rendering/ISortingProxy.h"
#include "scene/rendering/SortedRendererController.h"

namespace QV::Brel::Core {

/// A sortable object that is not saved: answers the sorting questions from its renderer controller.
class ObjectSortable : public engine::Component, public IInitializeable, public ISortingProxy {
public:
    static void Describe(engine::Type<ObjectSortable>& type);

    const engine::Ref<SortedRendererController>& Controller() const { return sortedRendererController; }
    void SetController(engine::Ref<SortedRendererController> controller) {
        sortedRendererController = std::move(controller);
    }

    // Resets the renderers to their bases and records them again.
    void Initialize() override;
    void SetSortingLayerValueAndOrder(int sortingLayerValue, int sortingOrder) override;
    int GetSortingLayerValue() override;
    int GetOrderInLayer() override;
    int GetSortingOrderHeightInLayer() final;

    // Brought to life, in list order, after the renderers.
    std::vector<engine::Ref<ObjectInitializer>> objectInitializers;

private:
    engine::Ref<SortedRendererController> sortedRendererController;
};

} // namespace QV::Brel::Core
