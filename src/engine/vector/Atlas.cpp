#include "engine/vector/Atlas.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace engine {

PixelRect PixelRect::Union(const PixelRect& other) const {
    int left = std::min(X, other.X), top = std::min(Y, other.Y);
    return {left, top, std::max(Right(), other.Right()) - left, std::max(Bottom(), other.Bottom()) - top};
}

PixelRect AtlasPage::Band() const {
    int right = 0;
    for (const auto& shelf : _shelves) {
        // Free runs are ordered by x, so only one that reaches the page's edge leaves room at the right.
        int end = !shelf.Free.empty() && shelf.Free.back().first + shelf.Free.back().second == _size
                      ? shelf.Free.back().first
                      : _size;
        right = std::max(right, end);
    }
    return {0, 0, right, _top};
}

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
}

Atlas::Atlas(AtlasSettings settings, AtlasPixels* pixels) : _settings(settings), _pixels(pixels) {
    if (_settings.PageSize <= 0 || _settings.Padding < 0 || _settings.MaxPages <= 0)
        throw std::invalid_argument("atlas settings need a positive page size and page count");
}

PixelRect Atlas::Inner(const PixelRect& outer) const {
    int p = _settings.Padding;
    return {outer.X + p, outer.Y + p, outer.Width - 2 * p, outer.Height - 2 * p};
}

std::optional<Atlas::Entry> Atlas::Place(std::vector<AtlasPage>& pages, int width, int height) const {
    int outerWidth = width + 2 * _settings.Padding, outerHeight = height + 2 * _settings.Padding;
    for (int page = 0; page < int(pages.size()); ++page)
        if (auto rect = pages[page].Reserve(outerWidth, outerHeight)) return Entry{page, *rect};
    if (int(pages.size()) >= _settings.MaxPages) return std::nullopt;
    pages.emplace_back(_settings.PageSize);
    if (auto rect = pages.back().Reserve(outerWidth, outerHeight)) return Entry{int(pages.size()) - 1, *rect};
    return std::nullopt;
}

std::optional<Atlas::Id> Atlas::Add(int width, int height, std::span<const uint8_t> rgba) {
    int limit = _settings.PageSize - 2 * _settings.Padding;
    if (width <= 0 || height <= 0 || width > limit || height > limit)
        throw std::invalid_argument(
            fmt::format("a {}x{} picture does not fit an atlas page of {} px", width, height, _settings.PageSize));
    if (rgba.size() != size_t(width) * height * 4)
        throw std::invalid_argument(fmt::format("{} bytes are not a {}x{} RGBA picture", rgba.size(), width, height));
    const int before = PageCount();
    auto entry = Place(_pages, width, height);
    if (_pixels)
        for (int page = before; page < PageCount(); ++page)
            _pixels->AddPage(_settings.PageSize);
    if (!entry) return std::nullopt;
    // The padding is written clear with the picture: whatever the space held before, a sample never reaches it.
    if (_pixels) _pixels->Write(entry->Page, entry->Outer, Inner(entry->Outer), rgba);
    Id id = _nextId++;
    _entries.emplace(id, *entry);
    return id;
}

void Atlas::Remove(Id id) {
    auto found = _entries.find(id);
    if (found == _entries.end()) return;
    _pages[found->second.Page].Release(found->second.Outer);
    if (_pixels) _pixels->Clear(found->second.Page, found->second.Outer);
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
    std::vector<std::pair<Id, Entry>> moving(_entries.begin(), _entries.end());
    // Tallest first packs shelves tightest; ids break ties so a repack is repeatable.
    std::sort(moving.begin(), moving.end(), [](const auto& a, const auto& b) {
        int ha = a.second.Outer.Height, hb = b.second.Outer.Height;
        return ha != hb ? ha > hb : a.first < b.first;
    });
    // The whole layout is found before anything moves, so one that does not fit leaves every entry where it was.
    std::vector<AtlasPage> pages;
    pages.reserve(_pages.size());
    for (int page = 0; page < PageCount(); ++page)
        pages.emplace_back(_settings.PageSize);
    std::vector<AtlasMove> moves;
    moves.reserve(moving.size());
    for (const auto& [id, entry] : moving) {
        // Shelves are not always tighter when sorted; keep the old layout rather than lose an entry.
        auto placed = pages[size_t(entry.Page)].Reserve(entry.Outer.Width, entry.Outer.Height);
        if (!placed) return false;
        moves.push_back({entry.Page, entry.Outer, placed->X, placed->Y});
    }
    // Pages left empty at the end go.
    while (!pages.empty() && pages.back()._shelves.empty())
        pages.pop_back();
    if (_pixels) {
        std::vector<PixelRect> bands;
        for (const auto& page : pages)
            bands.push_back(page.Band());
        _pixels->Relayout(bands, moves);
    }
    _pages = std::move(pages);
    for (size_t i = 0; i < moving.size(); ++i) {
        Entry& entry = _entries.at(moving[i].first);
        entry.Outer.X = moves[i].ToX;
        entry.Outer.Y = moves[i].ToY;
    }
    return true;
}

} // namespace engine
