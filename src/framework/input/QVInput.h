#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "framework/input/QVTouch.h"

namespace QVCommon {

using QVInputHandler = std::function<void(QVTouch&)>;

/// The single entry of every finger: once a frame it turns the engine's touches into pooled touch records and raises
/// touch-down, touching and touch-up with them. Handlers run in subscription order, unguarded.
class QVInput : public engine::Component {
public:
    static void Describe(engine::Type<QVInput>& type);

    // A finger that was not tracked began and got a record.
    engine::Event<QVTouch&> OnTouchDown;
    // A tracked finger was updated and has not ended: once a frame for every finger that is down.
    engine::Event<QVTouch&> OnTouching;
    // A tracked finger ended or was ended; the record is reset and pooled as soon as the handlers return.
    engine::Event<QVTouch&> OnTouchUp;

    // What users of the records keep for "no finger".
    static constexpr int InvalidFingerId = -100;
    static constexpr int MouseFingerId = -1;
    static constexpr int MaximumTouchesCount = 16;

    // Made on first use, on an entity that survives scene loads.
    static QVInput& Instance();
    // The live instance, or none; never makes one (teardown must not).
    static QVInput* Existing() { return _instance.Get(); }
    // The live records in order of arrival: the list itself.
    static const std::vector<QVTouch*>& Touches();
    static int TouchCount();
    static QVTouch* GetTouch(int fingerId);
    // True while the record's touch-up handlers run: the touch is being ended and nothing may take it on.
    static bool IsEnding(const QVTouch& touch);

    void EnableInput();
    // Ends every live touch, then stops reading until input is enabled again.
    void DisableInput();
    bool IsInputEnabled() const { return _enableInput; }
    // One simulated finger; the delta and frame time given are ignored, as they are computed as for real fingers.
    void HandleFakeTouch(int fingerId, engine::TouchPhase phase, engine::Vector2 position,
                         engine::Vector2 deltaPosition = {}, float deltaTime = 0.0f);
    // The frame's reading, at once, whether or not input is enabled.
    void UpdateInputInfo();
    // The left mouse button as finger MouseFingerId; the frame's reading does not call it.
    void UpdateTouchInfoWithMouse();

private:
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    void HandleTouch(int fingerId, engine::TouchPhase phase, engine::Vector2 position);
    QVTouch* FindTouchByFingerID(int fingerId) const;
    QVTouch& TakeRecord();
    void TriggerUntouched(QVTouch& touch);
    void RemoveTouch(QVTouch& touch);
    void EndAllTouches();
    static void TriggerEvent(engine::Event<QVTouch&>& event, QVTouch& touch);

    // Every record this component made; records keep their addresses for as long as they live.
    std::vector<std::unique_ptr<QVTouch>> _records;
    std::vector<QVTouch*> _touchList;
    std::vector<QVTouch*> _touchPool;
    std::vector<const QVTouch*> _ending;
    bool _enableInput = true;

    static inline bool _initialized = false;
    static inline engine::Ref<QVInput> _instance;
};

} // namespace QVCommon
