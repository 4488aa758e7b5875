#pragma once

#include <array>
#include <string_view>

#include "engine/reflect/Type.h"

namespace MyGame::Tasks {

/// The messages of the task centre; a message's name is its value's name.
enum class TaskMessage { GetItem = 1, FinishKey = 2 };
constexpr auto Describe(TaskMessage) {
    using E = engine::EnumName<TaskMessage>;
    return std::array{E{TaskMessage::GetItem, "GetItem"}, E{TaskMessage::FinishKey, "FinishKey"}};
}

} // namespace MyGame::Tasks
