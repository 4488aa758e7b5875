#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "items/areas/ActionArea.h"

namespace QV::Brel::Core {

/// How a link moves the drop point before handing the drop on.
enum class ActionAreaLinkRepositionMode : int { None = 0, ToEdge = 1, ToInside = 2, ToInsideRandom = 3 };

constexpr auto Describe(ActionAreaLinkRepositionMode) {
    using E = engine::EnumName<ActionAreaLinkRepositionMode>;
    return std::array{E{ActionAreaLinkRepositionMode::None, "None"}, E{ActionAreaLinkRepositionMode::ToEdge, "ToEdge"},
                      E{ActionAreaLinkRepositionMode::ToInside, "ToInside"},
                      E{ActionAreaLinkRepositionMode::ToInsideRandom, "ToInsideRandom"}};
}

/// Which edge of the link's collider a ToEdge link moves the point to.
enum class ActionAreaLinkRepositionAlignment : int { Bottom = 0, Top = 1, Left = 2, Right = 3 };

constexpr auto Describe(ActionAreaLinkRepositionAlignment) {
    using E = engine::EnumName<ActionAreaLinkRepositionAlignment>;
    return std::array{
        E{ActionAreaLinkRepositionAlignment::Bottom, "Bottom"}, E{ActionAreaLinkRepositionAlignment::Top, "Top"},
        E{ActionAreaLinkRepositionAlignment::Left, "Left"}, E{ActionAreaLinkRepositionAlignment::Right, "Right"}};
}

struct ActionAreaLinkRepositionSettings {
    ActionAreaLinkRepositionMode repositionMode = ActionAreaLinkRepositionMode::None;
    ActionAreaLinkRepositionAlignment repositionAlignment = ActionAreaLinkRepositionAlignment::Bottom;
};

/// An area that keeps nothing: it hands each drop on to its linked area (else its fallback), after moving the drop
/// point to an edge of its collider or inside it when asked.
class ActionAreaLink : public ActionArea {
public:
    static void Describe(engine::Type<ActionAreaLink>& type);

    static constexpr std::string_view ClassName = "ActionAreaLink";

    bool CanItemTriggerArea(ItemDraggable& item, bool ignoreActiveStatus) override;
    bool TriggerAction(ItemDraggable* item, bool useTween, std::optional<engine::Vector2> desiredPosition) override;
    // A placement without animation goes to the linked area, then the fallback, at the moved point; the link itself
    // never holds the item.
    bool DoForceTriggerAction(ItemDraggable* item, std::optional<engine::Vector2> desiredPosition) override;

    std::optional<engine::Vector2> GetLinkTargetPosition(engine::Vector2 itemDraggablePosition,
                                                         ActionAreaLinkRepositionSettings repositionSettings);
    engine::Vector2 GetDesiredPositionToEdge(engine::Vector2 itemDraggablePosition,
                                             ActionAreaLinkRepositionAlignment repositionAlignment);
    engine::Vector2 GetDesiredPositionToInside(engine::Vector2 itemDraggablePosition);
    engine::Vector2 GetDesiredPositionToInsideRandom(engine::Vector2 itemDraggablePosition);
    // False without an area, else the area's drop.
    static bool TriggerActionOnArea(ActionArea* area, ItemDraggable& item, bool useTween,
                                    std::optional<engine::Vector2> desiredPosition);

    ActionArea* LinkedArea() const { return _linkedArea.Get(); }
    void SetLinkedArea(engine::Ref<ActionArea> area) { _linkedArea = std::move(area); }

    // Editor-set.
    ActionAreaLinkRepositionMode RepositionMode = ActionAreaLinkRepositionMode::None;
    ActionAreaLinkRepositionAlignment RepositionAlignment = ActionAreaLinkRepositionAlignment::Bottom;
    engine::Ref<ActionArea> _linkedArea;

private:
    std::optional<engine::Vector2> ForwardedPoint(ItemDraggable& item, std::optional<engine::Vector2> desiredPosition);
};

} // namespace QV::Brel::Core
