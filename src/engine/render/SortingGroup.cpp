/*
 * Keeps track of which sorting groups and masks are enabled, and turns a mask into a draw-list
 * entry. Groups need only a count, while masks are kept as a list of pointers that Active exposes;
 * the enable and disable hooks maintain both, so they must run in pairs.
 */
#include "engine/render/SortingGroup.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/reflect/Type.h"
#include "engine/render/SpriteAsset.h"

namespace engine {

namespace {

int enabledGroups = 0;

// Held inside a function so that the list is built on first use, whatever the order of static
// initialisation.
std::vector<SpriteMask*>& EnabledMasks() {
    static std::vector<SpriteMask*> masks;
    return masks;
}

} // namespace

void SortingGroup::Describe(Type<SortingGroup>& type) {
    type.Base<Component>()
        .Field("_sortingLayer", &SortingGroup::_sortingLayer)
        .Field("_sortingOrder", &SortingGroup::_sortingOrder);
}

int SortingGroup::EnabledCount() {
    return enabledGroups;
}
void SortingGroup::OnEnable() {
    ++enabledGroups;
}
void SortingGroup::OnDisable() {
    --enabledGroups;
}

void SpriteMask::Describe(Type<SpriteMask>& type) {
    type.Base<Component>()
        .Field("_sprite", &SpriteMask::_spriteAsset)
        .Field("_alphaCutoff", &SpriteMask::_alphaCutoff)
        .Field("_frontSortingLayer", &SpriteMask::_frontSortingLayer)
        .Field("_frontSortingOrder", &SpriteMask::_frontSortingOrder)
        .Field("_backSortingLayer", &SpriteMask::_backSortingLayer)
        .Field("_backSortingOrder", &SpriteMask::_backSortingOrder);
}

void SpriteMask::Collect(DrawList& list, uint32_t group) const {
    std::optional<Sprite> named;
    if (!_sprite.Page && _spriteAsset) named = _spriteAsset->Get();
    // The reference may point into `named`, which therefore has to live until AddMask is called.
    const Sprite& sprite = named ? *named : _sprite;
    // With no page from either source the mask adds nothing to the list.
    if (!sprite.Page) return;
    list.AddMask(GetTransform().LocalToWorld(), sprite.Area, sprite.Uv, sprite.Page.get(), _alphaCutoff,
                 {_backSortingLayer, _backSortingOrder, _frontSortingLayer, _frontSortingOrder, group});
}

std::span<SpriteMask* const> SpriteMask::Active() {
    return EnabledMasks();
}

void SpriteMask::OnEnable() {
    EnabledMasks().push_back(this);
}

void SpriteMask::OnDisable() {
    auto& list = EnabledMasks();
    // Removing the pointer keeps the others in enabling order, and a span taken from Active
    // earlier is no longer reliable.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

} // namespace engine

ENGINE_REGISTER(engine::SortingGroup)
ENGINE_REGISTER(engine::SpriteMask)
