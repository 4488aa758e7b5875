/*
 * Fills the singleton's layer numbers and bit masks from layer names through `ProjectLayers`.
 * Single layers come first, each with its own mask, followed by the combined masks for picking and
 * for cameras. `Initialize` has to run before these fields are read: until then the layers are -1
 * and the masks looked up here are 0.
 */
#include "scene/rendering/LayerMaskConstants.h"

#include "scene/rendering/ProjectLayers.h"

namespace QV::Brel::Core {

namespace {
void Named(std::string_view name, int& layer, int& mask) {
    layer = ProjectLayers::NameToLayer(name);
    mask = ProjectLayers::GetMask({name});
}
} // namespace

void LayerMaskConstants::Initialize() {
    // Receives the mask of `OverUIWorld`, which has no field paired with its layer; the same mask
    // is looked up again below for the culling masks.
    int unusedMask = 0;
    Named("ItemPlaceBlocker", ItemPlaceBlockerLayer, ItemPlaceBlockerMask);
    Named("Furniture", FurnitureLayer, FurnitureMask);
    Named("FurnitureArea", FurnitureAreaLayer, FurnitureAreaMask);
    Named("PatternArea", PatternAreaLayer, PatternAreaLayerMask);
    Named("Area", AreaLayer, AreaMask);
    Named("TopmostWorld", TopmostWorldLayer, TopmostWorldMask);
    Named("OverUIWorld", OverUIWorldLayer, unusedMask);
    Named("Event", EventLayer, EventLayerMask);
    Named("AudioZone", AudioZoneLayer, AudioZoneLayerMask);
    Named(DefaultLayerName, DefaultLayer, DefaultLayerMask);
    Named("Physics", PhysicsLayer, PhysicsLayerMask);
    Named("Physics2", Physics2Layer, Physics2LayerMask);
    Named("PhysicsArea", PhysicsAreaLayer, PhysicsAreaLayerMask);
    Named("Photo", PhotoLayer, PhotoLayerMask);

    NotClickableMask = ProjectLayers::GetMask({"Ignore Raycast", "TransparentFX", "Area", "Character", "CustomLayer01",
                                               "CustomLayer02", "Event", "Shutter", "AudioZone", "Furniture",
                                               "FurnitureArea", "OverUIWorld", "PatternArea", "PhysicsArea"});
    // Layer 0 is always drawn by the main camera, whatever the UI layers are called.
    int uiMask = ProjectLayers::GetMask({"UI", "PhotoUI", "PatternPainter"}) & ~1;
    int overUI = ProjectLayers::GetMask({"OverUIWorld"});
    // The complement draws every layer except the UI ones. If `uiMask` were 0x20, this would be
    // 0xFFFFFFDF as a bit pattern; bit 0 was cleared above, so it is set here.
    MainCameraCullingMaskWithOverUIWorldLayer = ~uiMask;
    // Shares no bit with `OverUIWorldCullingMask`, so a layer in that mask is not drawn through
    // this one.
    MainCameraCullingMaskWithoutOverUIWorldLayer = ~(uiMask | overUI);
    OverUIWorldCullingMask = overUI;
}

} // namespace QV::Brel::Core
