/*
 * Declares the commands that give, take, release, redirect and switch what a character holds. Each
 * carries a mask of areas and its own data, and its Accept passes them to the animal. Lists and
 * collectors stay the caller's: the commands keep only references or pointers to them, so these
 * must outlive the execution.
 */
#pragma once

#include <vector>

#include "characters/animal/commands/Animal2Command.h"
#include "characters/look/AvatarEnums.h"
#include "scene/saveable/ObjectState.h"

namespace QV::Brel::Core {
class ItemDraggable;
}

namespace QV::Brel::Core::Animal2::Commands {

// Commands on the things a character holds; areas are chosen by a body-part mask of hands, hat and glasses.

/// Offers the items to the areas; what none took goes to the collector, or else finds a place in the scene.
class AttachToActionArea final : public Animal2Command {
public:
    AttachToActionArea(Avatar::AvatarBodyPart areas, std::vector<ItemDraggable*> items)
        : _areas(areas), _items(std::move(items)) {}
    // Must be set before the command is executed; null, the default, means the command itself
    // deals with the items no area took.
    void SetCollectorForItemsFailedToAttach(std::vector<ItemDraggable*>* collector) { _collector = collector; }
    void Accept(Animal& animal) override;
    using Animal2Command::Accept;

    bool UseTween = true;
    bool SetInitialPositionToArea = false;

private:
    Avatar::AvatarBodyPart _areas;
    std::vector<ItemDraggable*> _items;
    std::vector<ItemDraggable*>* _collector = nullptr;
};

// Sets the state of the chosen areas. GetStatic refills one shared instance, so execute it before
// asking for the next.
class EnableActionArea final : public Animal2Command {
public:
    static EnableActionArea& GetStatic(Avatar::AvatarBodyPart areas, ObjectState state);
    void Accept(Animal& animal) override;
    using Animal2Command::Accept;

private:
    Avatar::AvatarBodyPart _areas = Avatar::AvatarBodyPart::None;
    ObjectState _objectState = ObjectState::Active;
};

class GetItems final : public Animal2Command {
public:
    GetItems(Avatar::AvatarBodyPart areas, std::vector<ItemDraggable*>& items) : _areas(areas), _items(items) {}
    void Accept(Animal& animal) override;
    using Animal2Command::Accept;

private:
    Avatar::AvatarBodyPart _areas;
    // A reference to the caller's list, through which the result comes back; the command has no
    // copy of its own.
    std::vector<ItemDraggable*>& _items;
};

// Hands the caller's list to the animal's release of the chosen areas, so the caller can see which
// items were let go.
class ReleaseItems final : public Animal2Command {
public:
    ReleaseItems(Avatar::AvatarBodyPart areas, std::vector<ItemDraggable*>& releasedItems)
        : _areas(areas), _releasedItems(releasedItems) {}
    void Accept(Animal& animal) override;
    using Animal2Command::Accept;

private:
    Avatar::AvatarBodyPart _areas;
    std::vector<ItemDraggable*>& _releasedItems;
};

class RedirectItems final : public Animal2Command {
public:
    explicit RedirectItems(Avatar::AvatarBodyPart areas) : _areas(areas) {}
    void Accept(Animal& animal) override;
    using Animal2Command::Accept;

private:
    Avatar::AvatarBodyPart _areas;
};

} // namespace QV::Brel::Core::Animal2::Commands
