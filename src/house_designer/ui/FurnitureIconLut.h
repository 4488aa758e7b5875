#pragma once

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "framework/kernel/SingleDataAsset.h"

namespace QV::Brel::Kivo::HouseDesigner {

/// The owned-furniture list's gesture thresholds and its icon templates. The two distance names are swapped on
/// purpose: `DragDistanceThreshold` is the vertical travel, `VerticalDragDistanceThreshold` the horizontal one.
class FurnitureIconLut : public JX::FromBrel::Utils::SingleDataAsset<FurnitureIconLut> {
public:
    static void Describe(engine::Type<FurnitureIconLut>& type);

    // Templates with a `FurnitureIcon` and a `FurnitureIconHolder` on their root.
    const engine::Asset<engine::Template>& DefaultFurnitureIcon() const { return _defaultFurnitureIcon; }
    const engine::Asset<engine::Template>& FurnitureIconHolder() const { return _furnitureIconHolder; }

    // Seconds of real time: the longest press that counts as a tap.
    float ClickingTimeThreshold = 0.2f;
    // Seconds: a drag step after this long a press pulls the piece out.
    float HoldingToCreateTimeThreshold = 1.0f;
    // Screen pixels of vertical travel that pull the piece out.
    float DragDistanceThreshold = 400.0f;
    // Screen pixels of horizontal travel that turn the gesture into scrolling.
    float VerticalDragDistanceThreshold = 200.0f;

private:
    engine::Asset<engine::Template> _defaultFurnitureIcon;
    engine::Asset<engine::Template> _furnitureIconHolder;
};

} // namespace QV::Brel::Kivo::HouseDesigner
