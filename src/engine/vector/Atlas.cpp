#include "engine/vector/Atlas.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace engine {

PixelRect PixelRect::Union(const PixelRect& other) const {
    int left = std::min(X, other.X), top = std::min(Y, other.Y);
    return {left, top, std::max(Right(), other.Right()) - left, std::max(Bottom(), other.Bottom()) - top};
}

ZeroedMemory::ZeroedMemory(size_t bytes) : _size(bytes) {
    if (bytes == 0) return;
    // Anonymous pages read as zero and are only backed once written.
    void* data = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (data == MAP_FAILED) throw std::bad_alloc();
    _data = static_cast<uint8_t*>(data);
}

ZeroedMemory::~ZeroedMemory() {
    if (_data) munmap(_data, _size);
}

ZeroedMemory::ZeroedMemory(ZeroedMemory&& other) noexcept
    : _data(std::exchange(other._data, nullptr)), _size(std::exchange(other._size, 0)) {}

ZeroedMemory& ZeroedMemory::operator=(ZeroedMemory&& other) noexcept {
    if (this != &other) {
        if (_data) munmap(_data, _size);
        _data = std::exchange(other._data, nullptr);
        _size = std::exchange(other._size, 0);
    }
    return *this;
}

AtlasPage::AtlasPage(int size) : _size(size), _pixels(size_t(size) * size * 4) {}

std::optional<PixelRect> AtlasPage::Reserve(int width, int height) {
    if (width > _size || height > _size) return std::nullopt;
    // The shelf that wastes the least height and still has a long enough free run.
    Shelf* best = nullptr;
    size_t bestRun = 0;
    for (auto& shelf : _shelves) {
        if (shelf.Height < height) continue;
        // An empty shelf may be taken by anything that fits; an used one only by a similar height.
        if (shelf.Used > 0 && shelf.Height > height * 2) continue;
        for (size_t run = 0; run < shelf.Free.size(); ++run) {
            if (shelf.Free[run].second < width) continue;
            if (!best || shelf.Height < best->Height) best = &shelf, bestRun = run;
            break;
        }
    }
    if (!best && _top + height <= _size) {
        _shelves.push_back({_top, height, {{0, _size}}, 0});
        _top += height;
        best = &_shelves.back();
        bestRun = 0;
    }
    if (!best) return std::nullopt;
    auto& [x, runWidth] = best->Free[bestRun];
    PixelRect rect{x, best->Y, width, height};
    x += width;
    runWidth -= width;
    if (runWidth == 0) best->Free.erase(best->Free.begin() + ptrdiff_t(bestRun));
    ++best->Used;
    return rect;
}

void AtlasPage::Release(const PixelRect& outer) {
    auto shelf = std::find_if(_shelves.begin(), _shelves.end(), [&](const Shelf& s) { return s.Y == outer.Y; });
    if (shelf == _shelves.end()) return;
    auto& free = shelf->Free;
    auto at = std::lower_bound(free.begin(), free.end(), std::pair{outer.X, 0});
    at = free.insert(at, {outer.X, outer.Width});
    // Join with the neighbours on both sides.
    if (at + 1 != free.end() && at->first + at->second == (at + 1)->first) {
        at->second += (at + 1)->second;
        free.erase(at + 1);
    }
    if (at != free.begin() && (at - 1)->first + (at - 1)->second == at->first) {
        (at - 1)->second += at->second;
        free.erase(at);
    }
    --shelf->Used;
    // Empty shelves at the top give their height back.
    while (!_shelves.empty() && _shelves.back().Used == 0) {
        _top = _shelves.back().Y;
        _shelves.pop_back();
    }
    Clear(outer);
}

void AtlasPage::Write(const PixelRect& inner, std::span<const uint8_t> rgba) {
    for (int row = 0; row < inner.Height; ++row)
        std::memcpy(&_pixels.Data()[(size_t(inner.Y + row) * _size + inner.X) * 4],
                    &rgba[size_t(row) * inner.Width * 4], size_t(inner.Width) * 4);
    MarkDirty(inner);
}

void AtlasPage::Clear(const PixelRect& rect) {
    for (int row = 0; row < rect.Height; ++row)
        std::memset(&_pixels.Data()[(size_t(rect.Y + row) * _size + rect.X) * 4], 0, size_t(rect.Width) * 4);
    MarkDirty(rect);
}

void AtlasPage::MarkDirty(const PixelRect& rect) {
    _dirty = _dirty ? _dirty->Union(rect) : rect;
}

Atlas::Atlas(AtlasSettings settings) : _settings(settings) {
    if (_settings.PageSize <= 0 || _settings.Padding < 0 || _settings.MaxPages <= 0)
        throw std::invalid_argument("atlas settings need a positive page size and page count");
}

PixelRect Atlas::Inner(const PixelRect& outer) const {
    int p = _settings.Padding;
    return {outer.X + p, outer.Y + p, outer.Width - 2 * p, outer.Height - 2 * p};
}

std::optional<Atlas::Entry> Atlas::Place(int width, int height) {
    int outerWidth = width + 2 * _settings.Padding, outerHeight = height + 2 * _settings.Padding;
    for (int page = 0; page < PageCount(); ++page)
        if (auto rect = _pages[page].Reserve(outerWidth, outerHeight)) return Entry{page, *rect};
    if (PageCount() >= _settings.MaxPages) return std::nullopt;
    _pages.emplace_back(_settings.PageSize);
    if (auto rect = _pages.back().Reserve(outerWidth, outerHeight)) return Entry{PageCount() - 1, *rect};
    return std::nullopt;
}

std::optional<Atlas::Id> Atlas::Add(int width, int height, std::span<const uint8_t> rgba) {
    int limit = _settings.PageSize - 2 * _settings.Padding;
    if (width <= 0 || height <= 0 || width > limit || height > limit)
        throw std::invalid_argument(
            fmt::format("a {}x{} picture does not fit an atlas page of {} px", width, height, _settings.PageSize));
    if (rgba.size() != size_t(width) * height * 4)
        throw std::invalid_argument(fmt::format("{} bytes are not a {}x{} RGBA picture", rgba.size(), width, height));
    auto entry = Place(width, height);
    if (!entry) return std::nullopt;
    _pages[entry->Page].Write(Inner(entry->Outer), rgba);
    _pages[entry->Page].MarkDirty(entry->Outer);
    Id id = _nextId++;
    _entries.emplace(id, *entry);
    return id;
}

void Atlas::Remove(Id id) {
    auto found = _entries.find(id);
    if (found == _entries.end()) return;
    _pages[found->second.Page].Release(found->second.Outer);
    _entries.erase(found);
}

AtlasPlacement Atlas::Find(Id id) const {
    auto found = _entries.find(id);
    if (found == _entries.end()) throw std::out_of_range(fmt::format("atlas entry {} is gone", id));
    PixelRect inner = Inner(found->second.Outer);
    float size = float(_settings.PageSize);
    return {found->second.Page, inner, Rect{inner.X / size, inner.Y / size, inner.Width / size, inner.Height / size}};
}

bool Atlas::Repack() {
    struct Moving {
        Id Key;
        PixelRect Inner;
        std::vector<uint8_t> Pixels;
    };
    std::vector<Moving> moving;
    moving.reserve(_entries.size());
    for (const auto& [id, entry] : _entries) {
        PixelRect inner = Inner(entry.Outer);
        std::vector<uint8_t> pixels(size_t(inner.Width) * inner.Height * 4);
        const auto& page = _pages[entry.Page];
        for (int row = 0; row < inner.Height; ++row)
            std::memcpy(&pixels[size_t(row) * inner.Width * 4],
                        &page._pixels.Data()[(size_t(inner.Y + row) * page._size + inner.X) * 4],
                        size_t(inner.Width) * 4);
        moving.push_back({id, inner, std::move(pixels)});
    }
    // Tallest first packs shelves tightest; ids break ties so a repack is repeatable.
    std::sort(moving.begin(), moving.end(), [](const Moving& a, const Moving& b) {
        return a.Inner.Height != b.Inner.Height ? a.Inner.Height > b.Inner.Height : a.Key < b.Key;
    });
    int pageCount = PageCount();
    auto oldPages = std::move(_pages);
    auto oldEntries = std::move(_entries);
    _pages.clear();
    _entries.clear();
    // New pages take no memory until written; the layout is found first, and the old pages go before anything is
    // written, so the pictures are held twice at most (their copies and one of the layouts), never three times.
    for (int i = 0; i < pageCount; ++i)
        _pages.emplace_back(_settings.PageSize);
    std::vector<Entry> placed;
    placed.reserve(moving.size());
    for (auto& item : moving) {
        auto entry = Place(item.Inner.Width, item.Inner.Height);
        if (!entry) {
            // Shelves are not always tighter when sorted; keep the old layout rather than lose an entry.
            _pages = std::move(oldPages);
            _entries = std::move(oldEntries);
            return false;
        }
        placed.push_back(*entry);
    }
    oldPages.clear();
    for (size_t i = 0; i < moving.size(); ++i) {
        AtlasPage& page = _pages[placed[i].Page];
        page.Write(Inner(placed[i].Outer), moving[i].Pixels);
        page.MarkDirty(placed[i].Outer);
        _entries.emplace(moving[i].Key, placed[i]);
        // Each copy goes as soon as it is in, so the pictures are held twice only at the start.
        std::vector<uint8_t>().swap(moving[i].Pixels);
    }
    // Pages that the new layout no longer needs are dropped from the end.
    while (PageCount() > 1 && std::none_of(_entries.begin(), _entries.end(),
                                           [&](const auto& e) { return e.second.Page == PageCount() - 1; }))
        _pages.pop_back();
    return true;
}

size_t Atlas::UsedPixels() const {
    size_t total = 0;
    for (const auto& [id, entry] : _entries) {
        PixelRect inner = Inner(entry.Outer);
        total += size_t(inner.Width) * inner.Height;
    }
    return total;
}

} // namespace engine
