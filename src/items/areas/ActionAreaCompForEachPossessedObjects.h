#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {
class Transform;
}

namespace QV::Brel::Core {

class ActionArea;
class ActionAreaAttach;

/// Lets graphs and wired events move everything the attach area on its object holds.
class ActionAreaCompForEachPossessedObjects : public engine::Component {
public:
    static void Describe(engine::Type<ActionAreaCompForEachPossessedObjects>& type);

    static constexpr std::string_view ClassName = "ActionAreaCompForEachPossessedObjects";

    // How many items were taken out.
    int InterruptActionAndAttachTo(ActionArea* other);
    void InterruptActionAndTryAttachTo(engine::Transform* otherPlace);
    void InterruptActionAndTryAttachTo(engine::Vector2 position);
    void InterruptActionAndTryAttachTo(engine::Vector2 position,
                                       const std::vector<engine::Ref<ActionArea>>& ignoredAreas);

    bool _useTween = true;

private:
    ActionAreaAttach* Area() const;
};

} // namespace QV::Brel::Core
