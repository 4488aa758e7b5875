#pragma once

#include <string_view>

namespace QV::Brel::Core {

/// Group labels of the scene root's settings in the inspector.
struct LocalSceneManagerInspectorGroups {
    static constexpr std::string_view Actions = "Actions";
    static constexpr std::string_view Items = "Items";
    static constexpr std::string_view SaveData = "Save data";
    static constexpr std::string_view OtherSettings = "Other settings";
    static constexpr std::string_view GeneralActions = "General";
    static constexpr std::string_view SavingActions = "Saving";
};

} // namespace QV::Brel::Core
