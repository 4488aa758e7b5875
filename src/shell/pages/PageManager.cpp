/*
 * Passes open and close requests to the handlers that controllers have added, in the order they
 * were added. Both lists are static and draw their ids from one counter.
 */
#include "shell/pages/PageManager.h"

#include <algorithm>

namespace JX::Shell {

IPage* PageManager::RaiseOpen(const engine::TypeInfo& type) {
    // Every listener opens a page, as a multicast event does; the caller gets the last one's.
    IPage* page = nullptr;
    // Iterates over a copy, so a handler may add or remove entries while it runs.
    auto listeners = _onOpenPage;
    for (auto& entry : listeners)
        page = entry.Handler(type);
    return page;
}

void PageManager::CloseCurrentPage() {
    auto listeners = _onCloseCurrentPage;
    for (auto& entry : listeners)
        entry.Handler();
}

int PageManager::AddOpenPage(OpenHandler handler) {
    _onOpenPage.push_back({_nextId, std::move(handler)});
    return _nextId++;
}

int PageManager::AddCloseCurrentPage(CloseHandler handler) {
    _onCloseCurrentPage.push_back({_nextId, std::move(handler)});
    return _nextId++;
}

void PageManager::Remove(int id) {
    // Ids are never shared between the lists: a first controller gets 1 for open and 2 for close,
    // so each removal hits one entry.
    std::erase_if(_onOpenPage, [id](const auto& entry) { return entry.Id == id; });
    std::erase_if(_onCloseCurrentPage, [id](const auto& entry) { return entry.Id == id; });
}

} // namespace JX::Shell
