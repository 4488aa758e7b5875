#pragma once

#include "engine/core/Component.h"
#include "scene/camera/ICameraBlocker.h"
#include "scene/rendering/ISortingProxy.h"

namespace QV::Brel::Core {

/// Sits on a touchable collider and answers the touch and render layers with the sorting of another object.
class DragInputSortingProxy : public engine::Component, public ISortingProxy, public ICameraBlocker {
public:
    static void Describe(engine::Type<DragInputSortingProxy>& type);

    // Looked up on the proxy object's entity on first use and kept.
    ISortingProxy* CachedProxy();
    void SetSortingProxy(ISortingProxy* sortingProxy) { _cachedProxy = engine::Ref<ISortingProxy>(sortingProxy); }

    void SetSortingLayerValueAndOrder(int sortingLayerValue, int sortingOrder) override;
    int GetSortingOrderHeightInLayer() override;
    int GetSortingLayerValue() override;
    int GetOrderInLayer() override;

    engine::Ref<engine::Component> _proxyObject;

private:
    engine::Ref<ISortingProxy> _cachedProxy;
};

} // namespace QV::Brel::Core
