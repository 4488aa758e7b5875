#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/RenderTexture.h"

namespace QV::Brel::Core::Avatar {

/// An atlas of square picture cells on render-texture pages that grow on demand: a list hands out cells for its
/// portraits and gives them back. A page is made when every cell is in use and is kept from then on.
class RTObject : public engine::DataAsset {
public:
    static void Describe(engine::Type<RTObject>& type);

    /// One cell: its page and its place in the page (column + cells per row x row). Valid while handed out.
    class Fragment {
    public:
        int Index = 0;
        bool IsValid = false;
        int Position() const { return _position; }
        // The cell in the page's normalised coordinates, from its lower left, for those counts of cells.
        engine::Rect GetUV(int countX, int countY) const;

    private:
        friend class RTObject;
        int _position = 0;
    };

    // The next free cell, after making a page when none is free; none when a page has no cells.
    std::shared_ptr<Fragment> Alloc();
    // The cell goes to the back of the free queue; its pixels stay until it is drawn again or cleared.
    void Release(const std::shared_ptr<Fragment>& fragment);
    engine::Rect GetUV(const Fragment& fragment) const { return fragment.GetUV(_cellCountX, _cellCountY); }
    std::shared_ptr<engine::RenderTexture> GetRenderTexture(const Fragment& fragment) const;
    // Every cell of every page shows the clear colour. Pages are never given back.
    void Clear();

    engine::Vector2Int Size() const { return _size; }
    int CellCountX() const { return _cellCountX; }
    int CellCountY() const { return _cellCountY; }
    engine::Color ClearColor() const { return _clearColor; }
    int PageCount() const { return static_cast<int>(_renderTextures.size()); }
    // For atlases made in code.
    void Configure(engine::Vector2Int size, int cellCountX, engine::Color clearColor = engine::Color::White());

private:
    void AllocRT();

    engine::Vector2Int _size{512, 512};
    int _cellCountX = 4;
    engine::Color _clearColor = engine::Color::White();
    int _cellCountY = 0;
    std::vector<std::shared_ptr<engine::RenderTexture>> _renderTextures;
    std::deque<std::shared_ptr<Fragment>> _freeList;
};

} // namespace QV::Brel::Core::Avatar
