/*
 * Cuts render-texture pages into square cells and lends them out through a queue, adding a page
 * when the queue runs empty. Cells name their page by index, which holds because pages are only
 * ever appended.
 */
#include "characters/preview/RTObject.h"

#include "engine/reflect/Type.h"
#include "engine/render/DrawSystem.h"

namespace QV::Brel::Core::Avatar {

void RTObject::Describe(engine::Type<RTObject>& type) {
    type.Base<engine::DataAsset>()
        .Field("_size", &RTObject::_size)
        .Field("_cellCountX", &RTObject::_cellCountX)
        .Field("_clearColor", &RTObject::_clearColor);
}

engine::Rect RTObject::Fragment::GetUV(int countX, int countY) const {
    if (countX <= 0 || countY <= 0) return {};
    const float width = 1.0f / static_cast<float>(countX);
    const float height = 1.0f / static_cast<float>(countY);
    // With 4 by 4 cells, position 6 is column 2, row 1, which gives x 0.5, y 0.25 and sides of
    // 0.25.
    return {static_cast<float>(_position % countX) * width, static_cast<float>(_position / countX) * height, width,
            height};
}

// Belongs before the first Alloc: pages already made keep their cells, while GetUV reads the
// current column count.
void RTObject::Configure(engine::Vector2Int size, int cellCountX, engine::Color clearColor) {
    _size = size;
    _cellCountX = cellCountX;
    _clearColor = clearColor;
}

std::shared_ptr<RTObject::Fragment> RTObject::Alloc() {
    if (_freeList.empty()) AllocRT();
    if (_freeList.empty()) return nullptr;
    std::shared_ptr<Fragment> fragment = _freeList.front();
    _freeList.pop_front();
    fragment->IsValid = true;
    return fragment;
}

void RTObject::Release(const std::shared_ptr<Fragment>& fragment) {
    // The validity test makes a second release harmless; otherwise the cell would be queued twice
    // and lent to two holders.
    if (!fragment || !fragment->IsValid) return;
    fragment->IsValid = false;
    _freeList.push_back(fragment);
}

void RTObject::AllocRT() {
    if (_cellCountX < 1 || _size.x <= 0 || _size.y <= 0) return;
    auto page = std::make_shared<engine::RenderTexture>(_size.x, _size.y);
    const int index = static_cast<int>(_renderTextures.size());
    _renderTextures.push_back(page);
    // The width alone sets the cell size: 512 by 256 with 4 columns gives cells of 128 and 2 rows.
    // More columns than pixels give size 0 and no rows, so Alloc returns null.
    const int cellSize = _size.x / _cellCountX;
    _cellCountY = cellSize > 0 ? _size.y / cellSize : 0;
    // Down each column, then the next.
    for (int column = 0; column < _cellCountX; ++column)
        for (int row = 0; row < _cellCountY; ++row) {
            auto fragment = std::make_shared<Fragment>();
            fragment->Index = index;
            // Positions count along rows although cells are queued by column: a 4 by 4 page is
            // lent out as 0, 4, 8, 12, 1 and so on.
            fragment->_position = column + _cellCountX * row;
            _freeList.push_back(fragment);
        }
}

std::shared_ptr<engine::RenderTexture> RTObject::GetRenderTexture(const Fragment& fragment) const {
    if (fragment.Index < 0 || fragment.Index >= PageCount()) return nullptr;
    return _renderTextures[static_cast<size_t>(fragment.Index)];
}

void RTObject::Clear() {
    engine::DrawSystem* draw = engine::DrawSystem::Installed();
    if (!draw) return;
    for (const auto& page : _renderTextures)
        draw->ClearTarget(*page, _clearColor);
}

} // namespace QV::Brel::Core::Avatar

ENGINE_REGISTER(QV::Brel::Core::Avatar::RTObject)
