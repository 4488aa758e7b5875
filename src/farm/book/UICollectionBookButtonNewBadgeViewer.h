#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"

namespace MyGame::Farm {

/// The red dot on the main UI's book button: on while a plant is new in the book or has a step to open.
class UICollectionBookButtonNewBadgeViewer : public engine::Component {
public:
    static void Describe(engine::Type<UICollectionBookButtonNewBadgeViewer>& type);

    void UpdateNotificationBadge();

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Entity> _newBadge;
};

} // namespace MyGame::Farm
