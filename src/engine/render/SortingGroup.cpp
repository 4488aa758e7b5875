#include "engine/render/SortingGroup.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/reflect/Type.h"

namespace engine {

namespace {

int enabledGroups = 0;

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
        .Field("_alphaCutoff", &SpriteMask::_alphaCutoff)
        .Field("_frontSortingLayer", &SpriteMask::_frontSortingLayer)
        .Field("_frontSortingOrder", &SpriteMask::_frontSortingOrder)
        .Field("_backSortingLayer", &SpriteMask::_backSortingLayer)
        .Field("_backSortingOrder", &SpriteMask::_backSortingOrder);
}

void SpriteMask::Collect(DrawList& list, uint32_t group) const {
    if (!_sprite.Page) return;
    list.AddMask(GetTransform().LocalToWorld(), _sprite.Area, _sprite.Uv, _sprite.Page.get(), _alphaCutoff,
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
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

} // namespace engine

ENGINE_REGISTER(engine::SortingGroup)
ENGINE_REGISTER(engine::SpriteMask)
