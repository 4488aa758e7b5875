/*
 * Turns touches into pointer, drag, hover and focus calls on UI components. Process first
 * refreshes the canvases, then passes the frame's touches to HandlePointer, and last sends typed
 * text and keys to the focused handler. HandlePointer raycasts for the element under the finger
 * and, by touch phase, runs UpdateHover, Press, DragStep and Release on that finger's stored
 * state. Handlers are found by casting components to the event's interface, and their calls run
 * inside Runtime::Guard. Pointers, focus and the drag threshold live in one shared State, and
 * Install hooks the work into the frame.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

// What is remembered about one finger between touches; data is the same object handed to its
// handlers.
struct PointerState {
    PointerEventData data;
    // The hovered element and its ancestors, innermost first.
    std::vector<Ref<Entity>> hoverChain;
    Vector2 lastPosition;
    bool down = false;
    bool overUi = false;
    // Released in the last pass: it still answers IsPointerOverUi until the next.
    bool released = false;
};

struct State {
    // Keyed by finger id. Map nodes stay put on insertion, so a PointerState reference survives
    // another finger being added.
    std::map<int, PointerState> pointers;
    float dragThreshold = 10.0f;
    Ref<Object> focused;
    bool installed = false;
};

State& S() {
    static State state;
    return state;
}

// A component whose WantsPointerEvent declines the type counts as no handler, which lets the
// search go on to its ancestors.
template <class I>
bool Accepts(Component& component, PointerEventType type, bool includeInactive) {
    auto* handler = dynamic_cast<I*>(&component);
    return handler && !component.IsDoomed() && (includeInactive || component.IsActiveAndEnabled()) &&
           handler->WantsPointerEvent(type);
}

// Runs the handlers of one entity; true when it had any.
template <class I>
bool ExecuteOn(Entity& entity, PointerEventType type, void (I::*method)(PointerEventData&), PointerEventData& data,
               bool includeInactive = false) {
    bool any = false;
    for (const Ref<Component>& component : entity.GetComponents<Component>()) {
        // Checked again just before the call, because an earlier handler on this entity may have
        // destroyed or disabled this component.
        if (!component || !Accepts<I>(*component, type, includeInactive)) continue;
        any = true;
        Runtime::Guard("a pointer handler", [&] { (dynamic_cast<I&>(*component).*method)(data); });
    }
    return any;
}

// The nearest entity from `start` upward with an active handler for the type.
template <class I>
Entity* FindHandler(Entity* start, PointerEventType type) {
    for (Entity* entity = start; entity; entity = entity->Parent())
        for (Component* component : entity->AllComponents())
            if (Accepts<I>(*component, type, false)) return entity;
    return nullptr;
}

// The event stops at the nearest entity that accepts it; all accepting components there run, and
// ancestors do not hear of it.
template <class I>
Entity* Bubble(Entity* start, PointerEventType type, void (I::*method)(PointerEventData&), PointerEventData& data) {
    Entity* handler = FindHandler<I>(start, type);
    if (handler) ExecuteOn<I>(*handler, type, method, data);
    return handler;
}

void SetFocus(Object* object) {
    State& s = S();
    if (s.focused.Get() == object) return;
    if (auto* old = dynamic_cast<IFocusHandler*>(s.focused.Get())) {
        // Cleared before OnBlur, so a handler that itself drops the focus finds none and returns
        // instead of being blurred again.
        s.focused.Reset();
        Runtime::Guard("a focus handler", [&] { old->OnBlur(); });
    }
    s.focused = Ref<Object>(object);
    if (auto* handler = dynamic_cast<IFocusHandler*>(object))
        Runtime::Guard("a focus handler", [&] { handler->OnFocus(); });
}

// Only the difference between the chains is reported: moving from C to its sibling D exits C and
// enters D, while their shared parents hear nothing. Exits run innermost first, enters outermost
// first. A null target exits the whole chain.
void UpdateHover(PointerState& p, Entity* target) {
    std::vector<Ref<Entity>> chain;
    for (Entity* e = target; e; e = e->Parent())
        chain.emplace_back(e);
    auto contains = [](const std::vector<Ref<Entity>>& list, const Ref<Entity>& e) {
        return std::find(list.begin(), list.end(), e) != list.end();
    };
    std::vector<Ref<Entity>> old = std::move(p.hoverChain);
    // Stored before any handler runs, so handlers already see the new hover state.
    p.hoverChain = chain;
    p.data.hovered = Ref<Entity>(target);
    for (const Ref<Entity>& e : old)
        if (e && !contains(chain, e))
            ExecuteOn<IPointerExitHandler>(*e, PointerEventType::Exit, &IPointerExitHandler::OnPointerExit, p.data);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (*it && !contains(old, *it))
            ExecuteOn<IPointerEnterHandler>(**it, PointerEventType::Enter, &IPointerEnterHandler::OnPointerEnter,
                                            p.data);
}

void Press(PointerState& p, Entity* target) {
    PointerEventData& data = p.data;
    data.pressPosition = data.position;
    data.delta = Vector2::Zero();
    data.eligibleForClick = true;
    data.dragging = false;
    p.down = true;
    Entity* pressed =
        Bubble<IPointerDownHandler>(target, PointerEventType::Down, &IPointerDownHandler::OnPointerDown, data);
    // Without a Down handler the nearest click handler counts as pressed, so that Release can
    // still click it.
    if (!pressed) pressed = FindHandler<IPointerClickHandler>(target, PointerEventType::Click);
    data.pressed = Ref<Entity>(pressed);
    // Looked up apart from the press: for a button inside a scrolling list, the button is pressed
    // while the list is the drag candidate.
    data.dragged = Ref<Entity>(FindHandler<IDragHandler>(target, PointerEventType::Drag));
    Object* focus = nullptr;
    for (Entity* e = target; e && !focus; e = e->Parent())
        for (Component* component : e->AllComponents())
            if (dynamic_cast<IFocusHandler*>(component) && component->IsActiveAndEnabled()) {
                focus = component;
                break;
            }
    // Pressing where no ancestor takes focus passes null, which blurs the current holder.
    SetFocus(focus);
}

void DragStep(PointerState& p) {
    PointerEventData& data = p.data;
    Entity* dragged = data.dragged.Get();
    if (!dragged) return;
    if (!data.dragging) {
        // With a threshold of 10, a finger 6 pixels from its press point is still a tap and one at
        // exactly 10 starts the drag. The distance is from the press point, not the path
        // travelled.
        if (Vector2::Distance(data.position, data.pressPosition) < S().dragThreshold) return;
        data.dragging = true;
        ExecuteOn<IBeginDragHandler>(*dragged, PointerEventType::BeginDrag, &IBeginDragHandler::OnBeginDrag, data);
        // A drag taken by another element (a list scrolling under a button) releases the press without a click.
        if (Entity* pressed = data.pressed.Get(); pressed && pressed != dragged) {
            ExecuteOn<IPointerUpHandler>(*pressed, PointerEventType::Up, &IPointerUpHandler::OnPointerUp, data, true);
            data.eligibleForClick = false;
            data.pressed.Reset();
        }
    }
    // Read again because the begin handler may have destroyed the entity. The first Drag follows
    // BeginDrag in the same step.
    if (Entity* still = data.dragged.Get())
        ExecuteOn<IDragHandler>(*still, PointerEventType::Drag, &IDragHandler::OnDrag, data);
}

void Release(PointerState& p, Entity* target, bool canceled) {
    PointerEventData& data = p.data;
    // Up reaches the pressed element wherever it is now, even inactive in a list's pool.
    if (Entity* pressed = data.pressed.Get()) {
        ExecuteOn<IPointerUpHandler>(*pressed, PointerEventType::Up, &IPointerUpHandler::OnPointerUp, data, true);
        // A click needs the release to land on the pressed entity or a descendant that resolves to
        // it; letting go elsewhere gives Up alone.
        if (!canceled && data.eligibleForClick &&
            FindHandler<IPointerClickHandler>(target, PointerEventType::Click) == data.pressed.Get())
            ExecuteOn<IPointerClickHandler>(*pressed, PointerEventType::Click, &IPointerClickHandler::OnPointerClick,
                                            data);
    }
    if (data.dragging)
        if (Entity* dragged = data.dragged.Get())
            ExecuteOn<IEndDragHandler>(*dragged, PointerEventType::EndDrag, &IEndDragHandler::OnEndDrag, data, true);
    // Cleared only after the handlers have run, so OnEndDrag still sees dragging and the dragged
    // entity.
    data.pressed.Reset();
    data.dragged.Reset();
    data.dragging = false;
    data.eligibleForClick = false;
    p.down = false;
}

void HandlePointer(const Touch& fed) {
    State& s = S();
    // Must come before the indexing below, which inserts a missing finger and would make it look
    // known.
    bool known = s.pointers.contains(fed.fingerId);
    PointerState& p = s.pointers[fed.fingerId];
    p.released = false;
    std::optional<UiHit> hit = EventSystem::Raycast(fed.position);
    Entity* target = hit ? &hit->graphic->GetEntity() : nullptr;
    bool moved = known && fed.position != p.lastPosition;
    p.data.pointerId = fed.fingerId;
    p.data.delta = known ? fed.position - p.lastPosition : Vector2::Zero();
    p.data.position = fed.position;
    p.data.worldPosition = hit ? hit->worldPosition : Vector3(fed.position.x, fed.position.y, 0.0f);
    p.lastPosition = fed.position;
    p.overUi = hit.has_value();
    const bool wasDragging = p.data.dragging;

    switch (fed.phase) {
    case TouchPhase::Began:
        // A second Began without an end in between closes the old press as canceled: Up and
        // EndDrag go out, but no click.
        if (p.down) Release(p, target, true);
        UpdateHover(p, target);
        Press(p, target);
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        UpdateHover(p, target);
        // A finger can be held with no press on record, for instance after Reset cleared the
        // pointers; it then counts as pressed from here.
        if (!p.down)
            Press(p, target);
        else if (moved)
            DragStep(p);
        break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        if (p.down) {
            // The last touch may itself cross the threshold, so the drag is updated before the
            // release decides on a click.
            if (moved) DragStep(p);
            Release(p, target, fed.phase == TouchPhase::Canceled);
        }
        UpdateHover(p, nullptr);
        p.released = true;
        break;
    }
    // A drag that begins as the finger leaves its element may raise a screen-wide catcher under it (a seed lifted
    // out of its tray); the world, asking later in the frame, must already find the finger taken.
    if (!p.overUi && p.down && !wasDragging && p.data.dragging)
        p.overUi = EventSystem::Raycast(fed.position).has_value();
}

} // namespace

std::optional<Vector2> PointerEventData::LocalPosition(const RectTransform& rect) const {
    Canvas* canvas = rect.GetComponentInParent<Canvas>(true).Get();
    if (!canvas) return std::nullopt;
    return rect.WorldToLocalPoint(canvas->ScreenToWorld(position));
}

void EventSystem::HandleTouch(const Touch& touch) {
    HandlePointer(touch);
}

void EventSystem::Process() {
    State& s = S();
    // Layout comes first so that the raycasts below test up-to-date rectangles.
    Canvas::RefreshAll();
    // Removal waits until this pass, so a finger lifted in the previous one could answer
    // IsPointerOverUi for the rest of that frame.
    std::erase_if(s.pointers, [](const auto& entry) { return entry.second.released; });
    for (const Touch& touch : Input::Touches())
        HandlePointer(touch);
    // Read after the touches, so typing goes to an element focused by a tap in this same pass.
    auto* handler = dynamic_cast<IFocusHandler*>(s.focused.Get());
    if (!handler) return;
    Runtime::Guard("a focus handler", [&] {
        if (!Input::TypedText().empty()) handler->OnTextInput(Input::TypedText());
        // The focus is tested before each key, so once a key makes the handler drop it, the
        // remaining keys are not delivered.
        for (Key key :
             {Key::Backspace, Key::Delete, Key::Left, Key::Right, Key::Home, Key::End, Key::Return, Key::Escape})
            if (Input::GetKeyDown(key) && s.focused.Get()) handler->OnKey(key);
    });
}

bool EventSystem::IsPointerOverUi(int pointerId) {
    auto found = S().pointers.find(pointerId);
    return found != S().pointers.end() && found->second.overUi;
}

// Walks the canvases from the top of the stack down, and the first hit wins. The pixel is
// converted for each canvas, as overlay and camera canvases lie in different world planes.
std::optional<UiHit> EventSystem::Raycast(Vector2 position) {
    std::vector<Canvas*> canvases = Canvas::Sorted();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        Vector3 world = (*canvas)->ScreenToWorld(position);
        if (const Graphic* graphic = HitCanvas(**canvas, world))
            return UiHit{Ref<Graphic>(const_cast<Graphic*>(graphic)), *canvas, world};
    }
    return std::nullopt;
}

void EventSystem::SetDragThreshold(float pixels) {
    // At 0 the first movement starts a drag.
    S().dragThreshold = std::max(0.0f, pixels);
}

// A null handler clears the focus.
void EventSystem::SetFocused(IFocusHandler* handler) {
    SetFocus(dynamic_cast<Object*>(handler));
}

// Forgets pointers and focus without sending Up, Exit or OnBlur. The threshold and the installed
// flag stay, so the hooks are not added twice.
void EventSystem::Reset() {
    State& s = S();
    s.pointers.clear();
    s.focused.Reset();
}

void EventSystem::Install() {
    State& s = S();
    // Every canvas calls this when made; only the first call adds the hooks.
    if (s.installed) return;
    s.installed = true;
    Runtime::AddHook(
        FramePhase::Input, [] { Process(); }, -100);
    // Layout again before drawing: updates may have changed sizes and texts since the input pass.
    Runtime::AddHook(
        FramePhase::Draw, [] { Canvas::RefreshAll(); }, -1000);
}

namespace {
// A fresh start forgets what the last one left running.
const bool resetHooked = (Runtime::Resetting().Add(nullptr, [] { EventSystem::Reset(); }), true);
} // namespace

} // namespace engine
