#pragma once

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"

namespace QV::Brel::Core::VisualScripting {

/// A list of names that graphs index, written in content.
class GraphRuntimeEnum : public engine::DataAsset {
public:
    static void Describe(engine::Type<GraphRuntimeEnum>& type);

    const std::vector<std::string>& EnumList() const { return _enumList; }

private:
    std::vector<std::string> _enumList;
};

/// Picks one name of a table for the graphs of its entity.
class GraphRuntimeEnumHolder : public engine::Component {
public:
    static void Describe(engine::Type<GraphRuntimeEnumHolder>& type);

    GraphRuntimeEnum* EnumTable() const { return _enumTable.Get(); }
    // Throws std::out_of_range when `Index` is outside the table.
    std::string GetEnumName() const;

    int Index = 0;

private:
    engine::Asset<GraphRuntimeEnum> _enumTable;
};

} // namespace QV::Brel::Core::VisualScripting
