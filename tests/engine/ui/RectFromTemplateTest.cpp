/*
 * Writes two small templates to a temporary folder, loads one through the content layer and checks
 * that the rectangle values written where a template is placed win over the template's own. The
 * override is tested at two depths, since the placed panel holds another placed box.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Content.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A template that places another one and writes its own size, anchors and position over the placed one's.
TEST(RectFromTemplateTest, APlacedTemplateTakesTheRectangleWrittenOverIt) {
    Runtime::Reset();
    test::TemporaryFolder folder;
    std::filesystem::create_directories(folder / "templates");
    // This size of 640 by 400 is what both placed boxes would keep if the values written over them
    // were lost.
    std::ofstream(folder / "templates/Box.json")
        << R"({ "name": "Box", "transformType": "RectTransform", "transform": { "sizeDelta": [640, 400] } })";
    std::ofstream(folder / "templates/Page.json") << R"({
        "name": "Page", "transformType": "RectTransform", "transform": { "sizeDelta": [1000, 800] },
        "children": [
            { "template": "templates/Box", "name": "Panel", "transform": { "sizeDelta": [560, 200] },
              "children": [{ "template": "templates/Box", "name": "Button",
                "transform": { "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "anchoredPosition": [0, 30], "sizeDelta": [240, 80] } }] }
        ] })";
    Content::UnmountAll();
    Content::Mount(folder.Path());
    InstallContentLayer();
    SceneManager::Create("Test", LoadMode::Single);

    Entity& page = Instantiate(*Resources::Load<Template>("templates/Page"));
    auto* panel = dynamic_cast<RectTransform*>(page.GetTransform().Find("Panel"));
    auto* button = dynamic_cast<RectTransform*>(page.GetTransform().Find("Panel/Button"));
    // Stops here if a path is missing or the transform is not a RectTransform, since both pointers
    // are used below.
    ASSERT_TRUE(panel && button);
    EXPECT_EQ(panel->Size(), Vector2(560, 200));
    EXPECT_EQ(button->Size(), Vector2(240, 80));
    // The button's bottom edge sits 30 above the panel's.
    EXPECT_FLOAT_EQ(button->GetEntity().GetTransform().LocalPosition().y, -100.0f + 30.0f);

    // The scenes end and the folder is unmounted while it still exists; it goes when the test
    // returns.
    SceneManager::EndAll();
    Content::UnmountAll();
    Runtime::Reset();
}

} // namespace
} // namespace engine
