/*
 * Checks how the home's edit manager tracks the one selected piece as things are dragged. Drag
 * wraps a component and hands it to the manager, which calls the enter and exit hooks on the
 * pieces; those hooks write to one shared list, and the tests compare that list and LastSelected
 * with what they expect. Because the list and the manager outlive a single test, both are reset
 * around each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Type.h"
#include "house_designer/home/HomeEditManager.h"
#include "items/draggable/ISelectable.h"
#include "scene/camera/INavigable.h"
#include "scene/camera/NavigableObject.h"

namespace QV::Brel::Kivo::HouseDesigner::test {

// One list serves all pieces, so the order of calls across different pieces is recorded too, such
// as chair's exit coming before table's enter.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// A piece as the selection sees it; `Selectable` false stands for something dragged that is no piece.
class Piece : public engine::Component, public Core::INavigable, public Core::ISelectable {
public:
    static void Describe(engine::Type<Piece>& type) { type.Base<engine::Component>(); }
    // The qualified call is needed: a plain GetEntity() here would call this override again
    // without end.
    engine::Entity& GetEntity() const override { return Component::GetEntity(); }
    engine::Vector3 NaviReferencePosition() const override { return {}; }
    void EnterSelectedMode() override { Calls().push_back("enter " + Name()); }
    void ExitSelectedMode() override { Calls().push_back("exit " + Name()); }
};
class Brush : public engine::Component, public Core::INavigable {
public:
    static void Describe(engine::Type<Brush>& type) { type.Base<engine::Component>(); }
    engine::Entity& GetEntity() const override { return Component::GetEntity(); }
    engine::Vector3 NaviReferencePosition() const override { return {}; }
};

namespace {

class HomeEditManagerTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        HomeEditManager::DestroySingleton();
        Calls().clear();
    }
    void TearDown() override {
        HomeEditManager::DestroySingleton();
        engine::Runtime::Reset();
    }
    // The cast goes sideways from Component to INavigable and throws std::bad_cast for a component
    // that is not navigable. The wrapper ends with this call, while the tests read the selection
    // afterwards.
    static void Drag(engine::Component& target) {
        Core::NavigableObject navigable(dynamic_cast<Core::INavigable&>(target));
        HomeEditManager::Instance().ChangeNewSelectedNavigable(navigable);
    }
};

TEST_F(HomeEditManagerTest, DraggingAnotherPieceMovesTheSelectionAndLeavingEditModeClearsIt) {
    Piece& chair = engine::Entity::Create("chair").AddComponent<Piece>();
    Piece& table = engine::Entity::Create("table").AddComponent<Piece>();
    Brush& brush = engine::Entity::Create("brush").AddComponent<Brush>();

    Drag(chair);
    Drag(chair);
    // Chair must stay selected here: its exit is expected only once, when table takes over. The
    // second exit request further down finds nothing selected and adds no call.
    Drag(brush);
    Drag(table);
    EXPECT_EQ(HomeEditManager::Instance().LastSelected(), static_cast<Core::ISelectable*>(&table));
    HomeEditManager::Instance().TryNotifyLastSelectedExitEditMode();
    HomeEditManager::Instance().TryNotifyLastSelectedExitEditMode();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"enter chair", "exit chair", "enter table", "exit table"}))
        << "the selected piece again, or something that is no piece, changes nothing";
    EXPECT_EQ(HomeEditManager::Instance().LastSelected(), nullptr);
}

TEST_F(HomeEditManagerTest, APieceThatIsGoneIsNoSelection) {
    Piece& chair = engine::Entity::Create("chair").AddComponent<Piece>();
    Drag(chair);
    engine::Runtime::Destroy(chair.GetEntity());
    // The reference to chair must not be used once it is destroyed. The list then holds just
    // "enter chair", because a destroyed piece gets no exit call.
    engine::Runtime::Frame(1.0 / 60.0);
    EXPECT_EQ(HomeEditManager::Instance().LastSelected(), nullptr);
    HomeEditManager::Instance().TryNotifyLastSelectedExitEditMode();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"enter chair"}));
}

} // namespace
} // namespace QV::Brel::Kivo::HouseDesigner::test

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::test::Piece)
ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::test::Brush)
