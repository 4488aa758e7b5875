#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace QV::Brel::Core {

/// The tags an item carries, so that areas can take or refuse it by kind rather than by id.
class ItemTagContainer : public engine::Component {
public:
    static void Describe(engine::Type<ItemTagContainer>& type);

    // The tags content may choose from.
    static const std::vector<std::string>& StringTable();
    // The entity's own container holds at least one of the identifiers, compared exactly.
    static bool ContainsAny(const engine::Entity& entity, std::span<const std::string> identifiers);

    const std::vector<std::string>& Tags() const { return _tags; }
    void SetTags(std::vector<std::string> tags) { _tags = std::move(tags); }

private:
    std::vector<std::string> _tags;
};

} // namespace QV::Brel::Core
