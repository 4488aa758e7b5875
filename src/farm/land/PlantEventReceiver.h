#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Value.h"

namespace MyGame::Farm {

/// Passes on every named graph event raised on its own entity while it is enabled.
class PlantEventReceiver : public engine::Component {
public:
    static void Describe(engine::Type<PlantEventReceiver>& type);

    engine::Event<std::string, std::vector<engine::Value>> OnReceived;

private:
    void OnEnable() override;
    void OnDisable() override;

    // The hook id, kept so that the same hook is taken off again.
    int _eventData = 0;
};

} // namespace MyGame::Farm
