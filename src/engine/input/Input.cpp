/*
 * Collects pointer, key and text events from the host and turns them, once a frame, into a
 * snapshot that the queries read. The event calls only append to a queue or to pending text;
 * BeginFrame, hooked into the runtime's input phase, is where they take effect. It retires lifted
 * fingers, clears the one-frame key flags, applies queued events in order and copies the remaining
 * fingers into the list that Touches and FindTouch read. Between two BeginFrame calls the answers
 * change only through Reset, which also runs when the runtime resets.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

namespace {
struct Finger {
    Touch touch;
    // Set once the touch ends or is canceled. The finger stays listed for that one frame so its
    // last phase can be read, and the next BeginFrame drops it.
    bool lifted = false;
};
struct PendingEvent {
    enum Kind { Down, Move, Up, Cancel, KeyDown, KeyUp } kind;
    int fingerId = 0;
    Vector2 position;
    Key key = Key::None;
};
struct InputState {
    std::deque<PendingEvent> queue;
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    bool held[static_cast<int>(Key::Count)] = {};
    bool down[static_cast<int>(Key::Count)] = {};
    bool up[static_cast<int>(Key::Count)] = {};
    std::string typed;
    std::string typedPending;
};
InputState& State() {
    // Built on first use, so it exists even for code that runs during static initialization.
    static InputState state;
    return state;
}
constexpr const char* keyNames[] = {
    "None",      "Escape",  "Return",   "Backspace", "Tab",         "Space",  "Left", "Right", "Up",
    "Down",      "LeftAlt", "RightAlt", "LeftShift", "LeftControl", "Delete", "Home", "End",   "F1",
    "Backquote", "A",       "B",        "C",         "D",           "E",      "F",    "G",     "H",
    "I",         "J",       "K",        "L",         "M",           "N",      "O",    "P",     "Q",
    "R",         "S",       "T",        "U",         "V",           "W",      "X",    "Y",     "Z"};
// Catches a key added to only one of the two lists, but not a different order. KeyFromName turns a
// name's position into the Key value, so the order must match too.
static_assert(std::size(keyNames) == static_cast<size_t>(Key::Count));
Finger* FindFinger(int fingerId) {
    for (Finger& finger : State().fingers)
        if (finger.touch.fingerId == fingerId) return &finger;
    return nullptr;
}
} // namespace

Key KeyFromName(std::string_view name) {
    for (size_t i = 0; i < std::size(keyNames); ++i)
        if (name == keyNames[i]) return static_cast<Key>(i);
    return Key::None;
}

std::span<const Touch> Input::Touches() {
    // The span views the shared list, so it holds only until the next BeginFrame or Reset.
    return State().touches;
}

const Touch* Input::FindTouch(int fingerId) {
    for (const Touch& touch : State().touches)
        if (touch.fingerId == fingerId) return &touch;
    return nullptr;
}

bool Input::GetKey(Key key) {
    return State().held[static_cast<int>(key)];
}
bool Input::GetKeyDown(Key key) {
    return State().down[static_cast<int>(key)];
}
bool Input::GetKeyUp(Key key) {
    return State().up[static_cast<int>(key)];
}
const std::string& Input::TypedText() {
    return State().typed;
}

void Input::PointerDown(int fingerId, Vector2 position) {
    State().queue.push_back({PendingEvent::Down, fingerId, position});
}
void Input::PointerMove(int fingerId, Vector2 position) {
    State().queue.push_back({PendingEvent::Move, fingerId, position});
}
void Input::PointerUp(int fingerId, Vector2 position, bool canceled) {
    State().queue.push_back({canceled ? PendingEvent::Cancel : PendingEvent::Up, fingerId, position});
}
void Input::KeyChanged(Key key, bool isDown) {
    if (key == Key::None) return;
    // A device without a back key never reports one.
    if (key == Key::Escape && !Application::HasBackKey()) return;
    State().queue.push_back({isDown ? PendingEvent::KeyDown : PendingEvent::KeyUp, 0, {}, key});
}
void Input::TextTyped(std::string_view text) {
    State().typedPending += text;
}

void Input::CancelAll() {
    InputState& state = State();
    // The lifts queue up behind events already waiting, so readers still see a Canceled phase or a
    // key-up frame instead of input that just vanishes.
    for (const Finger& finger : state.fingers)
        state.queue.push_back({PendingEvent::Cancel, finger.touch.fingerId, finger.touch.position});
    for (int key = 1; key < static_cast<int>(Key::Count); ++key)
        if (state.held[key]) state.queue.push_back({PendingEvent::KeyUp, 0, {}, static_cast<Key>(key)});
}

void Input::BeginFrame() {
    InputState& state = State();
    // Fingers that ended last frame are gone now.
    std::erase_if(state.fingers, [](const Finger& finger) { return finger.lifted; });
    for (Finger& finger : state.fingers) {
        finger.touch.phase = TouchPhase::Stationary;
        finger.touch.deltaPosition = {};
    }
    std::fill(std::begin(state.down), std::end(state.down), false);
    std::fill(std::begin(state.up), std::end(state.up), false);

    // Take events until one would change a finger or key a second time in this frame; the rest wait.
    std::vector<int> changedFingers;
    std::vector<Key> changedKeys;
    // With a press and a release of A queued together, this frame takes the press and stops at the
    // release, which the next frame takes. Stopping, instead of skipping ahead, keeps the order
    // between different fingers and keys.
    while (!state.queue.empty()) {
        PendingEvent& event = state.queue.front();
        if (event.kind == PendingEvent::KeyDown || event.kind == PendingEvent::KeyUp) {
            if (std::find(changedKeys.begin(), changedKeys.end(), event.key) != changedKeys.end()) break;
            int index = static_cast<int>(event.key);
            bool isDown = event.kind == PendingEvent::KeyDown;
            // A repeated press of a key that is already held changes nothing, so it is dropped
            // without marking the key as changed.
            if (state.held[index] != isDown) {
                state.held[index] = isDown;
                (isDown ? state.down : state.up)[index] = true;
                changedKeys.push_back(event.key);
            }
            state.queue.pop_front();
            continue;
        }
        Finger* finger = FindFinger(event.fingerId);
        bool seen = std::find(changedFingers.begin(), changedFingers.end(), event.fingerId) != changedFingers.end();
        if (event.kind == PendingEvent::Down) {
            if (seen) break;
            if (!finger) {
                state.fingers.push_back({{event.fingerId, TouchPhase::Began, event.position, {}}, false});
                changedFingers.push_back(event.fingerId);
            }
        } else if (event.kind == PendingEvent::Move) {
            if (finger && !finger->lifted) {
                // Several moves in one frame add up; a move after this frame's press waits.
                if (finger->touch.phase == TouchPhase::Began) break;
                // From x = 10, moves to 14 and then 11 give a delta of 4 and then 4 - 3 = 1, with
                // the position at 11.
                finger->touch.deltaPosition = finger->touch.deltaPosition + (event.position - finger->touch.position);
                finger->touch.position = event.position;
                // Set but not undone by later moves: a finger that goes away and back within the
                // frame reports Moved with a zero delta.
                if (finger->touch.deltaPosition.SqrMagnitude() > 0.0f) finger->touch.phase = TouchPhase::Moved;
            }
        } else {
            if (seen) break;
            if (finger && !finger->lifted) {
                finger->touch.deltaPosition = finger->touch.deltaPosition + (event.position - finger->touch.position);
                finger->touch.position = event.position;
                finger->touch.phase = event.kind == PendingEvent::Cancel ? TouchPhase::Canceled : TouchPhase::Ended;
                finger->lifted = true;
                changedFingers.push_back(event.fingerId);
            }
        }
        // Applied and ignored events both leave the queue; a break above keeps its event at the
        // front for the next frame.
        state.queue.pop_front();
    }
    state.touches.clear();
    for (const Finger& finger : state.fingers)
        state.touches.push_back(finger.touch);
    // Text does not wait with the queue: all that was typed since the last frame shows at once,
    // even when key events are held back.
    state.typed = std::move(state.typedPending);
    state.typedPending.clear();
}

// Drops everything at once, waiting events included, with no Ended, Canceled or key-up to be seen;
// CancelAll is the one that reports the lifts.
void Input::Reset() {
    InputState& state = State();
    state.queue.clear();
    state.fingers.clear();
    state.touches.clear();
    std::fill(std::begin(state.held), std::end(state.held), false);
    std::fill(std::begin(state.down), std::end(state.down), false);
    std::fill(std::begin(state.up), std::end(state.up), false);
    state.typed.clear();
    state.typedPending.clear();
}

namespace {
// Input is read first in every frame.
const int inputHook = Runtime::AddHook(FramePhase::Input, &Input::BeginFrame, -1000);
} // namespace

namespace {
// A fresh start forgets what the last one left running.
const bool resetHooked = (Runtime::Resetting().Add(nullptr, [] { Input::Reset(); }), true);
} // namespace

} // namespace engine
