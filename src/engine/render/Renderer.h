#pragma once

#include <memory>
#include <optional>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/reflect/Codec.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

class MaterialAsset;
class RenderDevice;
class SpriteAsset;

constexpr auto Describe(SortingLayer) {
    using L = SortingLayer;
    return std::array{EnumName<L>{L::Background, "Background"}, EnumName<L>{L::Default, "Default"},
                      EnumName<L>{L::Range_00, "Range_00"},     EnumName<L>{L::Range_01, "Range_01"},
                      EnumName<L>{L::Range_02, "Range_02"},     EnumName<L>{L::Range_03, "Range_03"},
                      EnumName<L>{L::Range_04, "Range_04"},     EnumName<L>{L::Dock, "Dock"},
                      EnumName<L>{L::FrontPlan, "FrontPlan"},   EnumName<L>{L::UI, "UI"}};
}

constexpr auto Describe(MaskInteraction) {
    using M = MaskInteraction;
    return std::array{EnumName<M>{M::None, "None"}, EnumName<M>{M::VisibleInsideMask, "VisibleInsideMask"},
                      EnumName<M>{M::VisibleOutsideMask, "VisibleOutsideMask"}};
}

/// Base of everything a camera draws: where it sorts, its tint and its material.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    SortingLayer Layer() const { return _sortingLayer; }
    void SetLayer(SortingLayer layer) { _sortingLayer = layer; }
    int32_t Order() const { return _sortingOrder; }
    void SetOrder(int32_t order) { _sortingOrder = order; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    MaskInteraction Interaction() const { return _maskInteraction; }
    void SetInteraction(MaskInteraction interaction) { _maskInteraction = interaction; }

    // The material drawn with, shared with others until changed: `OwnMaterial` copies it once for this renderer.
    const std::shared_ptr<Material>& SharedMaterial() const {
        CurrentMaterial();
        return _material;
    }
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        _material = std::move(material);
        _ownsMaterial = false;
    }
    // The material content named, made into the shared material when first drawn.
    const Asset<MaterialAsset>& GetMaterialAsset() const { return _materialAsset; }
    Material& OwnMaterial();

    // Adds this renderer's draws to a camera's list, inside a sorting group (0: none).
    virtual void Collect(DrawList& list, uint32_t group) const = 0;
    // Before any camera of the frame collects: a camera that sees this renderer covers `pixelsPerUnit` of its
    // target's pixels with one world unit. Renderers whose pictures depend on it make them here, so that nothing
    // moves in the atlas while lists are being filled.
    virtual void Prepare(float /*pixelsPerUnit*/) {}
    // The pixels per world unit of the camera whose list is being collected; 1 outside a camera's drawing.
    static float PixelsPerUnit() { return _pixelsPerUnit; }

    // Every enabled renderer on an active entity, in the order they were enabled.
    static std::span<Renderer* const> Active();

protected:
    DrawState State(const Texture* texture, uint32_t group) const {
        return {texture, CurrentMaterial(), {_sortingLayer, _sortingOrder, group}, _maskInteraction};
    }
    void OnEnable() override;
    void OnDisable() override;
    // Whether the material shows the art only where it has ink, as the built-in plain, grey and pattern brush ones do
    // (the first two keep its alpha, the brush where its patterns are opaque); outlines and custom ones may draw where
    // the art is clear.
    bool ShowsOnlyInk(const RenderDevice& device) const;

private:
    friend class DrawSystem;
    const Material* CurrentMaterial() const;
    static inline float _pixelsPerUnit = 1.0f;

    SortingLayer _sortingLayer = SortingLayer::Default;
    int32_t _sortingOrder = 0;
    Color _color = Color::White();
    MaskInteraction _maskInteraction = MaskInteraction::None;
    Asset<MaterialAsset> _materialAsset;
    // Set from the asset on first use, which needs the installed device.
    mutable std::shared_ptr<Material> _material;
    bool _ownsMaterial = false;
};

/// Draws a sprite at its entity's transform: one given by code, or a sprite asset that content names by path.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    // The sprite drawn now; an asset's is looked up afresh, as its place in the atlas may move.
    Sprite GetSprite() const;
    void SetSprite(Sprite sprite) {
        _sprite = std::move(sprite);
        _asset = {};
    }
    const Asset<SpriteAsset>& GetSpriteAsset() const { return _asset; }
    void SetSpriteAsset(Asset<SpriteAsset> asset) { _asset = std::move(asset); }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    // The world box of the sprite, current at once and also when disabled.
    Bounds WorldBounds() const;

    // An asset's drawing is made before the lists are filled.
    void Prepare(float pixelsPerUnit) override;
    void Collect(DrawList& list, uint32_t group) const override;

private:
    Sprite _sprite;
    Asset<SpriteAsset> _asset;
    bool _flipX = false;
    bool _flipY = false;
    // A flat picture's spans, split into those that show its colour alone and its rim.
    mutable std::shared_ptr<const VectorCoverage> _splitFrom;
    mutable std::vector<VectorCoverage::Span> _inside, _rim;
};

} // namespace engine
