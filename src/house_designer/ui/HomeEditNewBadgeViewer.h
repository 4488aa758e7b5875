#pragma once

#include "engine/core/Component.h"

namespace QV::Brel::Kivo::HouseDesigner {

/// The "new" dot of the edit-mode button: shown until the player first opens edit mode, and again whenever new
/// furniture arrives until edit mode is opened.
class HomeEditNewBadgeViewer : public engine::Component {
public:
    static void Describe(engine::Type<HomeEditNewBadgeViewer>& type);

    static bool ShouldShow();
    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Entity> _newBadge;
};

} // namespace QV::Brel::Kivo::HouseDesigner
