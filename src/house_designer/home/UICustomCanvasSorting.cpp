#include "house_designer/home/UICustomCanvasSorting.h"

#include "engine/reflect/Type.h"
#include "engine/render/Renderer.h"
#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Kivo::HouseDesigner {

void UICustomCanvasSorting::Describe(engine::Type<UICustomCanvasSorting>& type) {
    type.Base<engine::Component>()
        .Field("_sortingLayer", &UICustomCanvasSorting::_sortingLayer)
        .Field("_sortingOrder", &UICustomCanvasSorting::_sortingOrder);
}

void UICustomCanvasSorting::OnMade() {
    _canvas = GetComponent<engine::Canvas>();
}

void UICustomCanvasSorting::OnStart() {
    if (!_canvas) return;
    // Canvases stack by their order alone; the layer name is checked so a misspelt one is seen.
    if (!engine::EnumFromName<engine::SortingLayer>(_sortingLayer))
        Core::GameLogger::LogWarning("UICustomCanvasSorting", "no sorting layer \"" + _sortingLayer + "\"", this);
    _canvas->SetSortOrder(_sortingOrder);
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::UICustomCanvasSorting)
