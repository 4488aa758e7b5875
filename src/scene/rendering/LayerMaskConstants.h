#pragma once

#include <string_view>

#include "framework/kernel/Singleton.h"

namespace QV::Brel::Core {

/// The entity layers the game uses, looked up by name once, and the picking and culling masks made of them.
class LayerMaskConstants : public JX::FromBrel::Utils::Singleton<LayerMaskConstants> {
public:
    static constexpr std::string_view DefaultLayerName = "Default";

    void Initialize() override;

    int FurnitureLayer = -1, FurnitureMask = 0;
    int FurnitureAreaLayer = -1, FurnitureAreaMask = 0;
    int PatternAreaLayer = -1, PatternAreaLayerMask = 0;
    int AreaMask = 0, AreaLayer = -1;
    int TopmostWorldLayer = -1, TopmostWorldMask = 0;
    int OverUIWorldLayer = -1;
    int EventLayer = -1, EventLayerMask = 0;
    int AudioZoneLayer = -1, AudioZoneLayerMask = 0;
    int DefaultLayer = -1, DefaultLayerMask = 0;
    int PhysicsLayer = -1, PhysicsLayerMask = 0;
    int Physics2Layer = -1, Physics2LayerMask = 0;
    int PhysicsAreaLayer = -1, PhysicsAreaLayerMask = 0;
    int PhotoLayer = -1, PhotoLayerMask = 0;
    int AllMask = -1;
    // Layers that touches never pick; the scene's raycast camera uses the complement.
    int NotClickableMask = 0;
    int MainCameraCullingMaskWithOverUIWorldLayer = 0;
    int MainCameraCullingMaskWithoutOverUIWorldLayer = 0;
    int OverUIWorldCullingMask = 0;
    int ItemPlaceBlockerLayer = -1, ItemPlaceBlockerMask = 0;
};

} // namespace QV::Brel::Core
