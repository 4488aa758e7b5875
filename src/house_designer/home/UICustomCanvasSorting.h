#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"

namespace QV::Brel::Kivo::HouseDesigner {

/// Gives a canvas its own place among the canvases, apart from the one it would otherwise take.
class UICustomCanvasSorting : public engine::Component {
public:
    static void Describe(engine::Type<UICustomCanvasSorting>& type);

    const std::string& SortingLayer() const { return _sortingLayer; }
    int SortingOrder() const { return _sortingOrder; }

protected:
    void OnMade() override;
    void OnStart() override;

private:
    engine::Ref<engine::Canvas> _canvas;
    std::string _sortingLayer = "UI";
    int _sortingOrder = 0;
};

} // namespace QV::Brel::Kivo::HouseDesigner
