#pragma once

#include <string>
#include <vector>

#include "framework/kernel/SingleDataAsset.h"

namespace QV::Brel::Core {

/// The vocabulary of item tags that content may put on items and that areas may ask for.
class ItemTagsLut : public JX::FromBrel::Utils::SingleDataAsset<ItemTagsLut> {
public:
    static void Describe(engine::Type<ItemTagsLut>& type);

    const std::vector<std::string>& ItemTags() const { return _itemTags; }

private:
    std::vector<std::string> _itemTags;
};

} // namespace QV::Brel::Core
