/*
 * Sends simulated fingers through the event system and checks which entity hears them. Recorder
 * components append "entity.event" strings to one shared log, which is emptied before each test,
 * and most tests compare the whole log, so the order of events and the absence of others count as
 * much as their presence. The remaining checks ask whether a given finger is over the UI.
 * Positions passed to At are measured from the centre of the screen, like the boxes placed
 * directly on the canvas.
 */
#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

namespace engine::test {
namespace {

// The static inside the function is built on first use and shared by all recorders. It outlives a
// single test, so whoever needs a fresh sequence has to clear it.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

/// Writes every pointer event it gets as "entity.event".
class PointerRecorder : public Component,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    static void Describe(Type<PointerRecorder>&) {}
    // Hover entries are off by default because enter and exit would otherwise appear between the
    // presses and break the exact sequences the tests expect.
    bool logHover = false;

    void OnPointerEnter(PointerEventData&) override {
        if (logHover) Note("enter");
    }
    void OnPointerExit(PointerEventData&) override {
        if (logHover) Note("exit");
    }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin-drag"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end-drag"); }

private:
    // The entity's name is read when the event arrives, so entities that record in the same test
    // need different names to be told apart.
    void Note(const char* what) { Log().push_back(GetEntity().Name() + "." + what); }
};

/// Takes presses and clicks only, so that drags go on to its ancestors.
class PressRecorder : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
public:
    static void Describe(Type<PressRecorder>&) {}
    void OnPointerDown(PointerEventData&) override { Log().push_back(GetEntity().Name() + ".down"); }
    void OnPointerUp(PointerEventData&) override { Log().push_back(GetEntity().Name() + ".up"); }
    void OnPointerClick(PointerEventData&) override { Log().push_back(GetEntity().Name() + ".click"); }
};

/// Lifts something out of a tray when a drag begins and raises a screen-wide catcher, so that the world below
/// hears nothing of the finger while it carries the thing.
class CatcherRaiser : public Component, public IPointerDownHandler, public IBeginDragHandler, public IDragHandler {
public:
    static void Describe(Type<CatcherRaiser>&) {}
    Image* catcher = nullptr;
    // Empty on purpose: implementing the interface is enough to make this entity a receiver of the
    // press.
    void OnPointerDown(PointerEventData&) override {}
    // The catcher starts as null and is used here without a check, so a test must assign it before
    // a drag can begin. Raising it inside the handler changes what lies under the finger in the
    // middle of the input pass.
    void OnBeginDrag(PointerEventData&) override { catcher->SetRaycastTarget(true); }
    void OnDrag(PointerEventData&) override {}
};

} // namespace
} // namespace engine::test

// The registrations stand at global scope, so the namespaces are closed before them and opened
// again after. The recorders live in an unnamed namespace, but their qualified names still resolve
// within this source file.
ENGINE_REGISTER(engine::test::PointerRecorder)
ENGINE_REGISTER(engine::test::PressRecorder)
ENGINE_REGISTER(engine::test::CatcherRaiser)

namespace engine::test {
namespace {

class PointerRoutingTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Log().clear();
    }
    using Strings = std::vector<std::string>;
};

TEST_F(PointerRoutingTest, TopmostTargetTakesTheTap) {
    // The set-up step gets the image and its entity separately, because some cases change the
    // component and others the entity or its transform.
    struct Case {
        const char* name;
        std::function<void(Image& cover, Entity& coverEntity)> setUp;
        const char* expected;
    };
    const Case cases[] = {
        {"the later sibling is on top", [](Image&, Entity&) {}, "cover"},
        {"an invisible image takes hits",
         [](Image& cover, Entity&) {
             cover.SetColor({1, 1, 1, 0});
         },
         "cover"},
        {"a zero-scale image does not",
         [](Image&, Entity& e) {
             e.GetTransform().SetLocalScale({0, 0, 1});
         },
         "base"},
        {"not a raycast target", [](Image& cover, Entity&) { cover.SetRaycastTarget(false); }, "base"},
        {"a canvas group that does not block",
         [](Image&, Entity& e) { e.AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }, "base"},
        {"an inactive image", [](Image&, Entity& e) { e.SetActive(false); }, "base"},
        {"a disabled image", [](Image& cover, Entity&) { cover.SetEnabled(false); }, "base"},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty world and fresh pointer state. The fixture's set-up is
        // run again by hand because the reset removes the canvas it had built, and the log is
        // cleared so that the previous case's tap does not count.
        Runtime::Reset();
        EventSystem::Reset();
        UiFixture::SetUp();
        Log().clear();
        Image& base = ImageBox("base", nullptr, {0, 0}, {200, 200});
        base.GetEntity().AddComponent<PointerRecorder>();
        Image& cover = ImageBox("cover", nullptr, {0, 0}, {100, 100});
        cover.GetEntity().AddComponent<PointerRecorder>();
        c.setUp(cover, cover.GetEntity());
        // The base spans -100 to 100 and the cover -50 to 50, so (10, 10) lies in both and only
        // the case's change decides who wins.
        Tap(0, At(10, 10));
        std::string e = c.expected;
        // The full comparison also proves that the losing image heard nothing.
        EXPECT_EQ(Log(), (Strings{e + ".down", e + ".up", e + ".click"})) << c.name;
    }
}

// What each entity holds for a hit is remembered between taps; a group, picture or mask added or taken away in
// between is heard at the next tap all the same.
TEST_F(PointerRoutingTest, TheTopmostTargetFollowsGroupsPicturesAndMasksAddedAndTakenAwayBetweenTaps) {
    Image& base = ImageBox("base", nullptr, {0, 0}, {200, 200});
    base.GetEntity().AddComponent<PointerRecorder>();
    Image& cover = ImageBox("cover", nullptr, {0, 0}, {100, 100});
    Entity& entity = cover.GetEntity();
    entity.AddComponent<PointerRecorder>();
    // Taps the same point each time and returns the first entry, such as "cover.down", or "nobody"
    // when no recorder was reached. Clearing first keeps earlier taps out of the answer.
    auto winner = [&] {
        Log().clear();
        Tap(0, At(10, 10));
        return Log().empty() ? std::string("nobody") : Log().front();
    };
    EXPECT_EQ(winner(), "cover.down");
    CanvasGroup& group = entity.AddComponent<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(winner(), "base.down") << "a group that lets hits through";
    Runtime::DestroyImmediate(group);
    EXPECT_EQ(winner(), "cover.down") << "the group gone";
    // Only the picture goes; the entity and its recorder stay. The recorder alone therefore does
    // not make the entity a target. The reference to the picture is dead from here on, which is
    // why the entity was fetched beforehand.
    Runtime::DestroyImmediate(cover);
    EXPECT_EQ(winner(), "base.down") << "the picture gone";
    entity.AddComponent<Image>();
    EXPECT_EQ(winner(), "cover.down") << "a new picture";
    // The frame spans -100 to -60 across and -20 to 20 up, so the tapped point (10, 10) is outside
    // it. Being outside the parent's rectangle does not matter until a mask is added.
    Entity& frame = Box("frame", nullptr, {-80, 0}, {40, 40});
    entity.SetParent(&frame);
    EXPECT_EQ(winner(), "cover.down") << "under a frame that masks nothing yet";
    frame.AddComponent<RectMask>();
    EXPECT_EQ(winner(), "base.down") << "a mask that leaves the point out";
}

TEST_F(PointerRoutingTest, CanvasSortOrderAndMasksDecideBetweenCanvases) {
    Image& low = ImageBox("low", nullptr, {0, 0}, {200, 200});
    low.GetEntity().AddComponent<PointerRecorder>();
    Entity& topEntity = Entity::Create("Top", nullptr, &Registry::Of<RectTransform>());
    Canvas& top = topEntity.AddComponent<Canvas>();
    // The mask covers only the right half of the high image.
    Entity& mask = Box("mask", &topEntity, {50, 0}, {100, 200});
    mask.AddComponent<RectMask>();
    // The offset of -50 undoes the mask's 50, so this image is centred and covers exactly the same
    // area as the low one. Only the mask, from 0 to 100, makes 60 and -60 differ.
    Image& high = ImageBox("high", &mask, {-50, 0}, {200, 200});
    high.GetEntity().AddComponent<PointerRecorder>();

    // With order -1 the low image wins at 60 although the other canvas was made later. With order
    // 1 the high image wins there, but at -60 it is masked out and the tap falls through to the
    // low image again.
    top.SetSortOrder(-1);
    Tap(0, At(60, 0));
    top.SetSortOrder(1);
    Tap(0, At(60, 0));
    Tap(0, At(-60, 0));
    EXPECT_EQ(Log(), (Strings{"low.down", "low.up", "low.click", "high.down", "high.up", "high.click", "low.down",
                              "low.up", "low.click"}));
}

TEST_F(PointerRoutingTest, ACameraCanvasTakesHitsThroughItsCamera) {
    Entity& eye = Entity::Create("Camera");
    // The camera stands away from the origin so that a hit test ignoring its position would miss
    // the image.
    eye.GetTransform().SetPosition({100, 50, -10});
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetOrthographicSize(5);
    canvas->SetMode(CanvasMode::Camera);
    canvas->SetCamera(Ref<Camera>(&camera));
    // 200 canvas units right of the centre, on a 1280x720 screen that shows 10 world units high.
    Image& image = ImageBox("target", nullptr, {200, 0}, {100, 100});
    image.GetEntity().AddComponent<PointerRecorder>();
    Canvas::RefreshAll();
    // Ten world units fill 720 pixels, so 200 canvas units are 200 * 10 / 720, about 2.78 world
    // units, and the centre lies near x = 102.78.
    Vector3 centre = RectOf(image.GetEntity()).Position();
    EXPECT_NEAR(centre.x, 100 + 200 * 10.0f / 720.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 50, 1e-3f);
    Tap(0, At(230, 30));
    // The image spans 150 to 250 across, so the tap at 230 hits and this one at 270 misses, adding
    // nothing to the log.
    Tap(0, At(270, 30));
    EXPECT_EQ(Log(), (Strings{"target.down", "target.up", "target.click"}));
}

TEST_F(PointerRoutingTest, EventsBubbleToTheNearestAncestorThatHandlesThem) {
    Image& button = ImageBox("button", nullptr, {0, 0}, {200, 200});
    button.GetEntity().AddComponent<PointerRecorder>();
    // The icon is the topmost hit but has no handlers. The events go up to the button and are
    // logged under the button's name.
    ImageBox("icon", &button.GetEntity(), {0, 0}, {50, 50});
    Tap(0, At(0, 0));
    EXPECT_EQ(Log(), (Strings{"button.down", "button.up", "button.click"}));
}

TEST_F(PointerRoutingTest, PointerOverUiFollowsEachFinger) {
    // The panel spans -400 to -200, so the mouse begins on it while finger 3 begins well outside.
    ImageBox("panel", nullptr, {-300, 0}, {200, 200});
    Down(-1, At(-300, 0));
    Down(3, At(300, 0));
    EXPECT_TRUE(EventSystem::IsPointerOverUi(-1)) << "the mouse is the finger -1";
    EXPECT_FALSE(EventSystem::IsPointerOverUi(3));
    Move(3, At(-300, 10));
    EXPECT_TRUE(EventSystem::IsPointerOverUi(3));
    Up(3, At(-300, 10));
    EXPECT_TRUE(EventSystem::IsPointerOverUi(3)) << "a finger released this frame still counts";
    // The released finger is forgotten only when the next frame runs.
    Frame();
    EXPECT_FALSE(EventSystem::IsPointerOverUi(3));
}

// A quick flick leaves the tray in the frame the drag begins: the catcher raised then covers the finger already,
// and whatever asks after the pass (the world's own input) must not find the finger free.
TEST_F(PointerRoutingTest, UiRaisedUnderAHeldFingerCountsAtOnce) {
    Image& catcher = ImageBox("catcher", nullptr, {0, 0}, {1280, 720});
    // The catcher must start lowered, or it would already count as UI under any finger on the
    // screen.
    catcher.SetRaycastTarget(false);
    Image& slot = ImageBox("slot", nullptr, {300, 0}, {100, 100});
    slot.GetEntity().AddComponent<CatcherRaiser>().catcher = &catcher;
    Down(0, At(300, 0));
    EXPECT_TRUE(EventSystem::IsPointerOverUi(0));
    // The jump of 300 leaves the slot, which spans 250 to 350, and starts the drag in the same
    // frame. At the new point only the catcher can be hit, so the second query is true only if the
    // raised catcher is taken into account at once.
    Move(0, At(0, 0));
    EXPECT_TRUE(catcher.RaycastTarget()) << "the drag began in this frame";
    EXPECT_TRUE(EventSystem::IsPointerOverUi(0));
    Up(0, At(0, 0));
    catcher.SetRaycastTarget(false);
    Frame();
    // A new finger at the same point is the counter-check: with the catcher lowered nothing there
    // takes hits, so the earlier answer came from the catcher.
    Down(1, At(0, 0));
    EXPECT_FALSE(EventSystem::IsPointerOverUi(1)) << "with the catcher down the world takes the finger";
}

TEST_F(PointerRoutingTest, DragStepsComeOnlyWithMovementAndUpPrecedesEndDrag) {
    Image& item = ImageBox("item", nullptr, {0, 0}, {200, 200});
    item.GetEntity().AddComponent<PointerRecorder>();
    Down(0, At(0, 0));
    // A move of 5 stays under the drag threshold, while the move to 20 passes it and yields the
    // begin and the first drag step together.
    Move(0, At(5, 0));
    EXPECT_EQ(Log(), (Strings{"item.down"})) << "below the threshold nothing drags";
    Move(0, At(20, 0));
    Frame();
    Frame();
    EXPECT_EQ(Log(), (Strings{"item.down", "item.begin-drag", "item.drag"})) << "a held finger sends no drag steps";
    Move(0, At(30, 0));
    Up(0, At(30, 0));
    // The item handles both the press and the drag, so it keeps its press and still gets a click,
    // between the up and the end of the drag.
    EXPECT_EQ(Log(), (Strings{"item.down", "item.begin-drag", "item.drag", "item.drag", "item.up", "item.click",
                              "item.end-drag"}));
}

TEST_F(PointerRoutingTest, UpReachesThePressedItemAfterAListRecycledIt) {
    Entity& list = Box("list", nullptr, {0, 0}, {400, 400});
    Entity& pool = Box("pool", nullptr, {0, 0}, {0, 0});
    Image& item = ImageBox("item", &list, {0, 0}, {200, 200});
    item.GetEntity().AddComponent<PointerRecorder>();
    Down(0, At(0, 0));
    Move(0, At(0, 50));
    // The list scrolled the item out of view and put it away for reuse.
    item.GetEntity().SetActive(false);
    item.GetEntity().SetParent(&pool, false);
    // The item is inactive by now, so this move adds no drag step. The up and the end of the drag
    // must still reach it, or a recycled cell would stay pressed or dragging when reused. No click
    // is sent.
    Move(0, At(0, 80));
    Up(0, At(0, 80));
    EXPECT_EQ(Log(), (Strings{"item.down", "item.begin-drag", "item.drag", "item.up", "item.end-drag"}));
}

TEST_F(PointerRoutingTest, ADragTakenByAnAncestorReleasesThePressWithoutAClick) {
    Image& scroll = ImageBox("scroll", nullptr, {0, 0}, {400, 400});
    scroll.GetEntity().AddComponent<PointerRecorder>();
    Image& cell = ImageBox("cell", &scroll.GetEntity(), {0, 0}, {100, 100});
    cell.GetEntity().AddComponent<PressRecorder>();
    Down(0, At(0, 0));
    // The cell has no drag handlers, so the drag goes to the scroll entity. The cell's press is
    // released right after the drag begins and before its first step, so lifting the finger later
    // sends only the end of the drag.
    Move(0, At(0, 40));
    Up(0, At(0, 40));
    EXPECT_EQ(Log(), (Strings{"cell.down", "scroll.begin-drag", "cell.up", "scroll.drag", "scroll.end-drag"}));
}

} // namespace
} // namespace engine::test
