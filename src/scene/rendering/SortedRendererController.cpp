/*
 * Moves an object's renderers to a sorting layer and order while keeping their order among
 * themselves. A refresh reads the fixed and dynamic lists, records a base order for each renderer
 * and fills the two lookups; the setters then walk the lookups and write the new order plus each
 * base. Changing the renderer lists therefore has no effect on the setters or ToggleRenderers
 * until the next refresh. The bases also live in SortedRendererData on the renderers' entities,
 * which lets them outlast a rebuild of the lookups.
 */
#include "scene/rendering/SortedRendererController.h"

#include <algorithm>
#include <climits>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "scene/kernel/GameLogger.h"
#include "scene/rendering/SortedRendererData.h"
#include "scene/rendering/SortingAlgo.h"

namespace QV::Brel::Core {

using engine::Ref;
using engine::Renderer;
using engine::VectorSpriteRenderer;

namespace {
constexpr std::string_view Tag = "SortedRendererController";

// The renderer that the ordering drives: a vector picture's own renderer when it is one.
VectorSpriteRenderer* SvgOf(Renderer& renderer) {
    // Null for any other kind of renderer, which the callers treat as the normal case.
    return dynamic_cast<VectorSpriteRenderer*>(&renderer);
}
} // namespace

void SortedRendererController::Describe(engine::Type<SortedRendererController>& type) {
    type.Field("sortingGroup", &SortedRendererController::sortingGroup)
        .Field("_renderers", &SortedRendererController::_renderers);
}

void SortedRendererController::SetSortingGroup(Ref<engine::SortingGroup> group) {
    sortingGroup = group;
    // A null group has been stored by now, so passing none detaches the old group, which keeps its
    // last layer and order.
    if (!group) return;
    group->SetLayer(SortingAlgo::LayerOfID(_currentSortingLayerID));
    group->SetOrder(_currentSortingOrder);
}

std::vector<Ref<Renderer>> SortedRendererController::AllRenderers() const {
    std::vector<Ref<Renderer>> all = _renderers;
    all.insert(all.end(), _dynamicRenderers.begin(), _dynamicRenderers.end());
    return all;
}

// Lists the vector renderers found by the last refresh, leaving out those destroyed since. The
// pointers do not own anything, so use them at once instead of keeping them.
std::vector<VectorSpriteRenderer*> SortedRendererController::AllSvgRenderers() const {
    std::vector<VectorSpriteRenderer*> all;
    for (const auto& [renderer, base] : _svgRenderersLookUp)
        if (renderer) all.push_back(renderer.Get());
    return all;
}

void SortedRendererController::Initialize() {
    // Must come before the refresh, or an applied order would become part of the base. A renderer
    // with base 3 applied at 100 stands at 103; restored first, it records 3 again. Without this
    // step it would record 103 and stand at 203 after the next apply at 100.
    RestoreRenderersToBaseData();
    RefreshRenderersDataInternal(true);
}

// With true, each renderer's present order becomes its base, so call it that way only while no
// applied order is included. With false, recorded bases stay and only unset ones are filled in.
void SortedRendererController::RefreshRenderersDataInternal(bool assignSortingOrderToData) {
    _normalRenderersLookUp.clear();
    _svgRenderersLookUp.clear();
    _bottomRenderer.Reset();
    _topRenderer.Reset();
    // Start values that any ordinary order beats. The comparisons below are strict, so among equal
    // bases the first listed renderer stays: bases 2, 5, 5 make the first 5 the top.
    int lowest = INT_MAX;
    int highest = INT_MIN;
    std::vector<const Renderer*> seen;
    for (const Ref<Renderer>& entry : AllRenderers()) {
        Renderer* renderer = entry.Get();
        // A destroyed entry or one listed twice would be driven wrongly or twice: leave it out.
        if (!renderer || std::find(seen.begin(), seen.end(), renderer) != seen.end()) continue;
        seen.push_back(renderer);
        VectorSpriteRenderer* svg = SvgOf(*renderer);
        Ref<SortedRendererData> data = renderer->GetEntity().GetComponent<SortedRendererData>();
        if (!data) {
            data = renderer->GetEntity().AddComponent<SortedRendererData>();
            engine::Log::Debug("Adding SortedRendererData to {}", renderer->GetEntity().Name());
        }
        int base;
        if (assignSortingOrderToData) {
            base = renderer->Order();
            data->baseSortingOrder = base;
        } else {
            // A data component that never saw its renderer records where the renderer stands now.
            if (data->baseSortingOrder == SortedRendererData::Unset) data->baseSortingOrder = renderer->Order();
            base = data->baseSortingOrder;
        }
        if (base < lowest) {
            _bottomRenderer = renderer;
            lowest = base;
        }
        if (base > highest) {
            _topRenderer = renderer;
            highest = base;
        }
        // Each renderer goes into just one lookup, so an apply writes it once.
        if (svg)
            _svgRenderersLookUp.emplace_back(svg, base);
        else
            _normalRenderersLookUp.emplace_back(renderer, base);
    }
}

// Walks the renderer lists and not the lookups, so it also works before the first refresh. A
// renderer without a recorded base keeps its order, which the next refresh can then record.
void SortedRendererController::RestoreRenderersToBaseData() {
    for (const Ref<Renderer>& entry : AllRenderers()) {
        Renderer* renderer = entry.Get();
        if (!renderer) {
            GameLogger::LogError(Tag, GetEntity().Name() + " has null renderer", &GetEntity());
            continue;
        }
        Ref<SortedRendererData> data = renderer->GetEntity().GetComponent<SortedRendererData>();
        if (!data) {
            renderer->GetEntity().AddComponent<SortedRendererData>();
            GameLogger::Log(Tag, "SortedRendererData is missing on " + renderer->GetEntity().Name(), &GetEntity());
            continue;
        }
        // Unset is a marker and must not reach a renderer as an order.
        if (data->baseSortingOrder == SortedRendererData::Unset) continue;
        if (VectorSpriteRenderer* svg = SvgOf(*renderer))
            svg->SetOrder(data->baseSortingOrder);
        else
            renderer->SetOrder(data->baseSortingOrder);
    }
}

void SortedRendererController::ToggleRenderers(bool on) {
    for (const auto& [renderer, base] : _normalRenderersLookUp)
        if (renderer) renderer->SetEnabled(on);
    for (const auto& [renderer, base] : _svgRenderersLookUp)
        if (renderer) renderer->SetEnabled(on);
}

// Translates a layer value into an ID and applies that. For an unknown value it logs and returns
// with the renderers, the group and the remembered state unchanged, and raises no event.
void SortedRendererController::SetSortingLayerAndRelativeSortingOrder(int sortingLayerValue, int sortingOrder) {
    std::optional<int> id = SortingAlgo::SortingLayerIDOfValue(sortingLayerValue);
    if (!id) {
        GameLogger::LogError(Tag,
                             GetEntity().Name() + " was given the sorting layer value " +
                                 std::to_string(sortingLayerValue) + ", which the project has no layer for",
                             &GetEntity());
        return;
    }
    SetSortingLayerIDAndRelativeSortingOrder(*id, sortingOrder);
}

// Applying order 200 to bases 0 and 3 puts the renderers at 200 and 203, while the group gets
// plain 200. Each call starts from the bases, so repeated calls do not add up.
void SortedRendererController::SetSortingLayerIDAndRelativeSortingOrder(int sortingLayerID, int sortingOrder) {
    // Remembered even when there is nothing to move, because SetSortingGroup hands these two to a
    // group that arrives later.
    _currentSortingLayerID = sortingLayerID;
    _currentSortingOrder = sortingOrder;
    engine::SortingLayer layer = SortingAlgo::LayerOfID(sortingLayerID);
    for (const auto& [renderer, base] : _normalRenderersLookUp) {
        if (!renderer) continue;
        renderer->SetLayer(layer);
        renderer->SetOrder(sortingOrder + base);
    }
    for (const auto& [renderer, base] : _svgRenderersLookUp) {
        if (!renderer) continue;
        renderer->SetLayer(layer);
        renderer->SetOrder(sortingOrder + base);
    }
    if (sortingGroup) {
        sortingGroup->SetLayer(layer);
        sortingGroup->SetOrder(sortingOrder);
    }
    // Raised last, so that listeners read the finished state.
    RaiseOnControllerUpdated();
}

// A sorting group answers for the whole object when there is one. The result is a layer ID, the
// form SetSortingLayerIDAndRelativeSortingOrder takes.
int SortedRendererController::GetTopSortingLayerValue() {
    if (sortingGroup) return SortingAlgo::IDOfLayer(sortingGroup->Layer());
    if (!_topRenderer) {
        GameLogger::LogError(
            Tag, "Can't get top layer, topRenderer is null, probebly " + GetEntity().Name() + " is not initialized!",
            &GetEntity());
        return 0;
    }
    return SortingAlgo::IDOfLayer(_topRenderer->Layer());
}

// With a group, top and bottom give the same order, so GetSortingOrderHeightInLayer is 0.
int SortedRendererController::GetTopOrderInLayer() {
    if (sortingGroup) return sortingGroup->Order();
    if (!_topRenderer) {
        GameLogger::LogError(
            Tag, "Can't get top order, topRenderer is null, probebly " + GetEntity().Name() + " is not initialized!",
            &GetEntity());
        // 0 is also an ordinary order, so only the log tells this case apart.
        return 0;
    }
    // The order the renderer has now, not its base: 203 for base 3 applied at 200.
    return _topRenderer->Order();
}

int SortedRendererController::GetBottomSortingLayerValue() {
    if (sortingGroup) return SortingAlgo::IDOfLayer(sortingGroup->Layer());
    if (!_bottomRenderer) {
        GameLogger::LogError(Tag,
                             "Can't get bottom layer, bottomRenderer is null, probebly " + GetEntity().Name() +
                                 " is not initialized!",
                             &GetEntity());
        return 0;
    }
    return SortingAlgo::IDOfLayer(_bottomRenderer->Layer());
}

// Mirrors GetTopOrderInLayer. Without a group, bases 0 and 3 applied at 200 give 200 here and 203
// there, a height of 3.
int SortedRendererController::GetBottomOrderInLayer() {
    if (sortingGroup) return sortingGroup->Order();
    if (!_bottomRenderer) {
        GameLogger::LogError(Tag, "Can't get bottom order, bottomRenderer is null, probably " + GetEntity().Name() +
                                      " is not initialized!");
        return 0;
    }
    return _bottomRenderer->Order();
}

void SortedRendererController::RaiseOnControllerUpdated() {
    if (!OnControllerUpdated.Empty()) OnControllerUpdated.Raise();
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::SortedRendererController)
