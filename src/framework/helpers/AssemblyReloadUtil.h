#pragma once

namespace CommonUtils {

/// Set while an editor reloads the program's code; on a device it stays false.
class AssemblyReloadUtil {
public:
    static inline bool IsReloading = false;
};

} // namespace CommonUtils
