#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/VectorSpriteRenderer.h"

namespace QV::Brel::Core {

/// Holds an object's renderers and moves them together to a sorting layer and order, each renderer at that order
/// plus its recorded base, so that they keep their places among each other.
class SortedRendererController : public engine::Component {
public:
    static void Describe(engine::Type<SortedRendererController>& type);

    engine::Event<> OnControllerUpdated;

    const engine::Ref<engine::SortingGroup>& SortingGroup() const { return sortingGroup; }
    // A new group takes the layer and order last applied at once.
    void SetSortingGroup(engine::Ref<engine::SortingGroup> group);
    std::span<const engine::Ref<engine::Renderer>> Renderers() const { return _renderers; }
    void SetRenderers(std::vector<engine::Ref<engine::Renderer>> renderers) { _renderers = std::move(renderers); }
    std::vector<engine::Ref<engine::Renderer>>& DynamicRenderers() { return _dynamicRenderers; }
    // The fixed renderers, then the dynamic ones.
    std::vector<engine::Ref<engine::Renderer>> AllRenderers() const;
    std::vector<engine::VectorSpriteRenderer*> AllSvgRenderers() const;

    // Resets every renderer to its recorded base, then records the bases again from those orders.
    void Initialize();
    void RefreshRenderersData() { RefreshRenderersDataInternal(true); }
    // After renderers joined or left the dynamic list: keeps the recorded bases.
    void RefreshRenderersDataRuntime() { RefreshRenderersDataInternal(false); }
    void RestoreRenderersToBaseData();
    void ToggleRenderers(bool on);

    void SetSortingLayerAndRelativeSortingOrder(int sortingLayerValue, int sortingOrder);
    void SetSortingLayerIDAndRelativeSortingOrder(int sortingLayerID, int sortingOrder);

    int GetTopSortingLayerValue();
    int GetTopOrderInLayer();
    int GetBottomSortingLayerValue();
    int GetBottomOrderInLayer();
    int GetSortingOrderHeightInLayer() { return GetTopOrderInLayer() - GetBottomOrderInLayer(); }

    void RaiseOnControllerUpdated();
    // An editor undo hook; nothing to do while playing.
    void RecordObjectSortingOrder(engine::Object* /*objectToUndo*/) {}

    int CurrentSortingLayerID() const { return _currentSortingLayerID; }
    int CurrentSortingOrder() const { return _currentSortingOrder; }

private:
    void RefreshRenderersDataInternal(bool assignSortingOrderToData);

    engine::Ref<engine::SortingGroup> sortingGroup;
    int _currentSortingLayerID = 0;
    int _currentSortingOrder = 0;
    std::vector<engine::Ref<engine::Renderer>> _renderers;
    std::vector<engine::Ref<engine::Renderer>> _dynamicRenderers;
    // In the order found, so that the apply step walks them as listed.
    std::vector<std::pair<engine::Ref<engine::Renderer>, int>> _normalRenderersLookUp;
    std::vector<std::pair<engine::Ref<engine::VectorSpriteRenderer>, int>> _svgRenderersLookUp;
    engine::Ref<engine::Renderer> _bottomRenderer;
    engine::Ref<engine::Renderer> _topRenderer;
};

} // namespace QV::Brel::Core
