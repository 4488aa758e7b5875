#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace QVCommon {

class QVDrag;

/// Runs the per-frame and per-physics-step work of every drag that needs it, so that idle draggable objects cost
/// nothing. It lives for the whole run.
class QVDragManager : public engine::Component {
public:
    static void Describe(engine::Type<QVDragManager>& type);

    static constexpr int maximumTouchesCount = 16;

    // Made on first use, on an entity that survives scene loads.
    static QVDragManager& Instance();

    // No duplicate test: the drags' own flags keep them from being listed twice.
    void RegisterQVUpdate(QVDrag& drag);
    // The first occurrence; nothing when the drag is absent.
    void UnRegisterQVUpdate(QVDrag& drag);
    void RegisterQVFixedUpdate(QVDrag& drag);
    void UnRegisterQVFixedUpdate(QVDrag& drag);

    const std::vector<engine::Ref<QVDrag>>& ListQVUpdate() const { return listQVUpdate; }
    const std::vector<engine::Ref<QVDrag>>& ListQVFixedUpdate() const { return listQVFixedUpdate; }

private:
    void OnMade() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    // Held, not owned.
    std::vector<engine::Ref<QVDrag>> listQVUpdate;
    std::vector<engine::Ref<QVDrag>> listQVFixedUpdate;

    static inline engine::Ref<QVDragManager> instance;
    static inline bool initialized = false;
};

} // namespace QVCommon
