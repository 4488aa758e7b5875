/*
 * Copies pages out of a list of templates and keeps the open ones as a stack of weak references.
 * While enabled, the controller lends its open and close calls to PageManager, so callers reach it
 * without holding it. Pages may also close by themselves, through the back key for one, so the
 * stack is pruned before it is read.
 */
#include "shell/pages/PageController.h"

#include <stdexcept>

#include "engine/assets/Template.h"
#include "shell/pages/PageManager.h"

namespace JX::Shell {

void PageController::Describe(engine::Type<PageController>& type) {
    type.Field("_pageTemplates", &PageController::_pageTemplates);
}

PageWithBackButtonHandler& PageController::LoadPageTemplate(const engine::TypeInfo& type) const {
    for (const engine::Ref<PageWithBackButtonHandler>& page : _pageTemplates) {
        if (!page) continue;
        // The match may be any component on the page's entity, yet what comes back is its
        // PageWithBackButtonHandler.
        for (engine::Component* component : page->GetEntity().AllComponents())
            if (type.IsInstance(*component)) return *page;
    }
    throw std::out_of_range("no page template carries a " + type.Name());
}

PageWithBackButtonHandler& PageController::OpenPage(const engine::TypeInfo& type) {
    PageWithBackButtonHandler& source = LoadPageTemplate(type);
    engine::Entity& copy = engine::Instantiate(source.GetEntity(), &GetEntity());
    // Templates are usually inactive, so the copy is switched on before it opens.
    copy.SetActive(true);
    engine::Ref<PageWithBackButtonHandler> page = copy.GetComponent<PageWithBackButtonHandler>();
    page->OnOpen();
    _pages.push_back(page);
    return *page;
}

void PageController::OnCloseCurrentPage() {
    DropDestroyed();
    if (_pages.empty()) throw std::out_of_range("no open page to close");
    engine::Ref<PageWithBackButtonHandler> page = _pages.back();
    // Popped before closing, so the list no longer holds the page when its close code runs.
    _pages.pop_back();
    page->OnClose();
}

std::size_t PageController::OpenCount() {
    DropDestroyed();
    return _pages.size();
}

void PageController::DropDestroyed() {
    // A closed page is doomed at once and gone at the end of the frame.
    std::erase_if(_pages, [](const engine::Ref<PageWithBackButtonHandler>& page) { return !page || page->IsDoomed(); });
}

void PageController::OnEnable() {
    engine::Ref<PageController> self(this);
    // Both handlers capture a weak reference and test it, so a call that comes after the
    // controller is gone does nothing.
    _openId = PageManager::AddOpenPage(
        [self](const engine::TypeInfo& type) -> IPage* { return self ? &self->OpenPage(type) : nullptr; });
    _closeId = PageManager::AddCloseCurrentPage([self] {
        if (self) self->OnCloseCurrentPage();
    });
}

void PageController::OnDisable() {
    PageManager::Remove(_openId);
    PageManager::Remove(_closeId);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::PageController)
