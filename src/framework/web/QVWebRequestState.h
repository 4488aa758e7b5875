#pragma once

namespace QVCommon {

enum class QVWebRequestState { None = 0, Pending = 1, Timeout = 2, Completed = 3 };

} // namespace QVCommon
