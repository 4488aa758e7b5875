#pragma once

namespace QV::Brel::Core {

/// Something a character can drink from.
class IDrinkable {
public:
    virtual ~IDrinkable() = default;
    // Empties it; false when there was nothing to drink.
    virtual bool TryConsume() = 0;
    virtual bool IsFilled() const = 0;
};

} // namespace QV::Brel::Core
