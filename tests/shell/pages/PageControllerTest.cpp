/*
 * Checks opening and closing pages through PageManager and the PageController behind it. The
 * fixture instantiates the PageHost template, whose controller makes pages as children of its own
 * entity and also puts them on the BackButtonManager stack. The tests compare the two counts,
 * because a page that closes has to leave both.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "shell/pages/BackButtonManager.h"
#include "shell/pages/PageController.h"
#include "shell/pages/PageManager.h"
#include "support/SourceFolder.h"

namespace JX::Shell {
namespace {

using engine::Runtime;

class PageControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Reset();
        engine::Content::UnmountAll();
        engine::Content::Mount(test::SourceFolder() + "/tests/fixtures/shell");
        engine::InstallContentLayer();
        engine::SceneManager::Create("Farm", engine::LoadMode::Single);
        host = &engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/PageHost"))
                    .GetComponent<PageController>()
                    .Cast<PageController>();
    }
    void TearDown() override {
        Runtime::Reset();
        engine::Content::UnmountAll();
    }
    static BackButtonManager& Manager() { return *BackButtonManager::Instance(); }

    // Belongs to the scene, so the fixture does not delete it.
    PageController* host = nullptr;
};

TEST_F(PageControllerTest, PagesOpenOnTheBackStackAndCloseFromTheLatest) {
    PageWithBackButtonHandler* first = PageManager::OpenPage<PageWithBackButtonHandler>();
    PageWithBackButtonHandler* second = PageManager::OpenPage<PageWithBackButtonHandler>();
    ASSERT_TRUE(first && second);
    // Opening the same type twice gives two separate pages, not one shown again.
    EXPECT_NE(first, second);
    EXPECT_EQ(&first->GetTransform().Parent()->GetEntity(), &host->GetEntity());
    EXPECT_TRUE(first->GetEntity().ActiveInHierarchy());
    EXPECT_EQ(host->OpenCount(), 2u);
    EXPECT_EQ(Manager().Count(), 2u);

    // The raw pointer cannot tell that its page has been destroyed; the Ref can.
    engine::Ref<PageWithBackButtonHandler> latest(second);
    PageManager::CloseCurrentPage();
    Runtime::Frame(0.05);
    EXPECT_FALSE(latest);
    EXPECT_EQ(host->OpenCount(), 1u);
    EXPECT_EQ(Manager().Count(), 1u);
}

TEST_F(PageControllerTest, APageThatClosedItselfLeavesTheOpenPages) {
    PageWithBackButtonHandler* below = PageManager::OpenPage<PageWithBackButtonHandler>();
    PageWithBackButtonHandler* page = PageManager::OpenPage<PageWithBackButtonHandler>();
    page->GetEntity().Find("Close")->GetComponent<engine::Button>()->Press();
    // The controller has already forgotten the page before a frame runs, so a close asked for
    // right now would reach the page below.
    EXPECT_EQ(host->OpenCount(), 1u);
    Runtime::Frame(0.05);

    // Closing now closes the page below, not the one already gone.
    engine::Ref<PageWithBackButtonHandler> belowRef(below);
    host->OnCloseCurrentPage();
    Runtime::Frame(0.05);
    EXPECT_FALSE(belowRef);
    EXPECT_EQ(Manager().Count(), 0u);
    // Asked directly, the controller throws when no page is open.
    EXPECT_THROW(host->OnCloseCurrentPage(), std::out_of_range) << "nothing is left to close";
}

TEST_F(PageControllerTest, ATypeNoTemplateCarriesOpensNothing) {
    EXPECT_THROW(host->OpenPage(engine::Registry::Of<PageController>()), std::out_of_range);
    // A page made before the throw would show here as an extra child.
    EXPECT_EQ(host->GetTransform().ChildCount(), 1);
}

// With its controller disabled, PageManager gives a null page and lets a close pass without
// throwing, so callers have to check the result of OpenPage.
TEST_F(PageControllerTest, WithoutAnEnabledControllerNothingOpens) {
    host->SetEnabled(false);
    EXPECT_EQ(PageManager::OpenPage<PageWithBackButtonHandler>(), nullptr);
    PageManager::CloseCurrentPage();
}

} // namespace
} // namespace JX::Shell
