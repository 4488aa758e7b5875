#pragma once

#include "engine/storage/DbValue.h"
#include "scene/database/TableMapping.h"

#include <string>
#include <string_view>
#include <vector>

namespace QV::Brel::Core::Database {

/// One stored player record, keyed by its kind; the record's owner encodes and decodes `Data`.
struct GeneralDBSaveData {
    std::string DataType = "User";
    std::string DataVersion;
    engine::Blob Data;
};

template <>
struct Table<GeneralDBSaveData> {
    static constexpr std::string_view Name = "GeneralDBSaveData";
    static const std::vector<Column<GeneralDBSaveData>>& Columns() {
        using R = GeneralDBSaveData;
        static const std::vector<Column<R>> columns{
            Field<R>("DataType", &R::DataType, {.PrimaryKey = true, .UniqueIndex = true, .NotNull = true}),
            Field<R>("DataVersion", &R::DataVersion),
            Field<R>("Data", &R::Data),
        };
        return columns;
    }
};

} // namespace QV::Brel::Core::Database
