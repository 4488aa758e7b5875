#pragma once

#include "engine/reflect/Type.h"

#include <string>

namespace EditorUtils {

/// A project folder, named by its identifier, for tools.
struct FolderReference {
    static void Describe(engine::Type<FolderReference>& type) { type.Field("GUID", &FolderReference::GUID); }
    std::string GUID;
};

} // namespace EditorUtils
