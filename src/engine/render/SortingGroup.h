#pragma once

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Makes the renderers below its entity sort as one draw at its own layer and order; they sort among themselves inside.
class SortingGroup : public Component {
public:
    static void Describe(Type<SortingGroup>& type);

    SortingLayer Layer() const { return _sortingLayer; }
    void SetLayer(SortingLayer layer) { _sortingLayer = layer; }
    int32_t Order() const { return _sortingOrder; }
    void SetOrder(int32_t order) { _sortingOrder = order; }

    // How many are enabled; with none, drawing skips looking for them.
    static int EnabledCount();

private:
    void OnEnable() override;
    void OnDisable() override;

    SortingLayer _sortingLayer = SortingLayer::Default;
    int32_t _sortingOrder = 0;
};

/// Shows sprites in its order range only where its sprite is solid (alpha above the cutoff).
class SpriteMask : public Component {
public:
    static void Describe(Type<SpriteMask>& type);

    const Sprite& GetSprite() const { return _sprite; }
    // A sprite given by code wins over the picture content names.
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    const Asset<SpriteAsset>& GetSpriteAsset() const { return _spriteAsset; }
    void SetSpriteAsset(Asset<SpriteAsset> asset) { _spriteAsset = std::move(asset); }
    float AlphaCutoff() const { return _alphaCutoff; }
    void SetAlphaCutoff(float cutoff) { _alphaCutoff = cutoff; }
    // Acts on draws after (back layer, back order) up to and including (front layer, front order).
    SortingLayer FrontLayer() const { return _frontSortingLayer; }
    void SetFrontLayer(SortingLayer layer) { _frontSortingLayer = layer; }
    int32_t FrontOrder() const { return _frontSortingOrder; }
    void SetFrontOrder(int32_t order) { _frontSortingOrder = order; }
    SortingLayer BackLayer() const { return _backSortingLayer; }
    void SetBackLayer(SortingLayer layer) { _backSortingLayer = layer; }
    int32_t BackOrder() const { return _backSortingOrder; }
    void SetBackOrder(int32_t order) { _backSortingOrder = order; }

    void Collect(DrawList& list, uint32_t group) const;
    static std::span<SpriteMask* const> Active();

private:
    void OnEnable() override;
    void OnDisable() override;

    Sprite _sprite;
    Asset<SpriteAsset> _spriteAsset;
    float _alphaCutoff = 0.2f;
    SortingLayer _frontSortingLayer = SortingLayer::Default;
    int32_t _frontSortingOrder = 0;
    SortingLayer _backSortingLayer = SortingLayer::Default;
    int32_t _backSortingOrder = -1;
};

} // namespace engine
