#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Log.h"

namespace engine {

class Component;
class Entity;

/// The places in a frame where systems hook in, in frame order. Component updates run between them:
/// fixed steps call the components' fixed step before the FixedStep hooks; Update runs after Input and the fixed
/// steps; LateUpdate after Animators.
enum class FramePhase { Input, FixedStep, Routines, Tweens, Animators, Draw, EndOfFrame, Count };

/// Runs frames: lifecycle calls, systems, destruction and deferred scene changes. Every callback it makes is guarded:
/// an exception is logged and the frame goes on.
class Runtime {
public:
    // Systems run in order of `order`, then of adding. Returns an id for RemoveHook.
    static int AddHook(FramePhase phase, std::function<void()> hook, int order = 0);
    static void RemoveHook(int id);

    // One frame, `realSeconds` after the previous one.
    static void Frame(double realSeconds);
    static void SetPaused(bool paused);
    static bool IsPaused() { return _paused; }
    // Quit arrives, then every scene is ended; nothing may be made during the teardown.
    static void Quit();
    static bool IsQuitting() { return _quitting; }
    // Ends everything and resets the clock, for a fresh start in tests.
    static void Reset();

    // Destruction waits for the end of the frame; the object is doomed until then.
    static void Destroy(Object& object);
    static void Destroy(Object* object) {
        if (object) Destroy(*object);
    }
    static void DestroyImmediate(Object& object);

    // Pause changes (true: paused) and quit, after the components heard them.
    static Event<bool>& Paused();
    static Event<>& Quitting();
    // Raised first in Reset(), so that systems drop what they hold between tests.
    static Event<>& Resetting();

    // Runs a callback, logging instead of throwing.
    template <class F>
    static void Guard(std::string_view where, F&& callback) {
        try {
            callback();
        } catch (const std::exception& error) {
            Log::Exception(error, where);
        }
    }

private:
    friend class Component;
    friend class Entity;
    friend class SceneManager;

    static void Made(Component& component);
    static void Enable(Component& component);
    static void Disable(Component& component);
    static void DestroyNow(Component& component);
    static void DestroyNow(Entity& entity);
    static void RunStarts();
    static void RunUpdates(int which);
    static void RunHooks(FramePhase phase);
    static void RunDestruction();
    static void Renumber();
    // Marks an entity, its components and its descendants as doomed.
    static void Doom(Entity& entity);

    static inline bool _paused = false;
    static inline bool _quitting = false;
};

/// Flags and facts of the running program.
class Application {
public:
    // Set by tests and the exporter, which also run the checks an editor would make.
    static bool IsEditor() { return _isEditor; }
    static void SetIsEditor(bool editor) { _isEditor = editor; }
    static bool IsPlaying() { return _isPlaying; }
    static void SetIsPlaying(bool playing) { _isPlaying = playing; }
    // Whether the device has a back key (Escape on a desktop); some devices have none.
    static bool HasBackKey() { return _hasBackKey; }
    static void SetHasBackKey(bool hasBackKey) { _hasBackKey = hasBackKey; }

private:
    static inline bool _isEditor = false;
    static inline bool _isPlaying = true;
    static inline bool _hasBackKey = true;
};

} // namespace engine
