#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "shell/pages/PageBase.h"

namespace JX::Shell {

/// Opens pages from its list of template pages under itself, and closes the latest. Open pages are held weakly:
/// a page that closed itself drops off the list.
class PageController : public engine::Component {
public:
    static void Describe(engine::Type<PageController>& type);

    // The first template that carries a component of `type`; throws std::out_of_range when none does.
    PageWithBackButtonHandler& LoadPageTemplate(const engine::TypeInfo& type) const;
    // A copy of that template under this controller, opened and put on top of the open pages.
    PageWithBackButtonHandler& OpenPage(const engine::TypeInfo& type);
    // Closes the latest open page; throws std::out_of_range when none is open.
    void OnCloseCurrentPage();

    // Live open pages.
    std::size_t OpenCount();

private:
    void OnEnable() override;
    void OnDisable() override;
    void DropDestroyed();

    // Template pages, usually inactive children of the controller.
    std::vector<engine::Ref<PageWithBackButtonHandler>> _pageTemplates;
    std::vector<engine::Ref<PageWithBackButtonHandler>> _pages;
    int _openId = 0;
    int _closeId = 0;
};

} // namespace JX::Shell
