#pragma once

#include <functional>
#include <vector>

#include "engine/reflect/Type.h"
#include "shell/pages/IPage.h"

namespace JX::Shell {

/// Opens and closes template pages through whichever page controllers are enabled.
class PageManager {
public:
    using OpenHandler = std::function<IPage*(const engine::TypeInfo&)>;
    using CloseHandler = std::function<void()>;

    // The page made by the last enabled controller, as T; null when no controller listens.
    template <class T>
    static T* OpenPage() {
        if (_onOpenPage.empty()) return nullptr;
        return dynamic_cast<T*>(RaiseOpen(engine::Registry::Of<T>()));
    }
    static void CloseCurrentPage();

    // Controllers add themselves while enabled; the id removes the entry again.
    static int AddOpenPage(OpenHandler handler);
    static int AddCloseCurrentPage(CloseHandler handler);
    static void Remove(int id);

private:
    static IPage* RaiseOpen(const engine::TypeInfo& type);

    template <class F>
    struct Entry {
        int Id;
        F Handler;
    };
    static inline std::vector<Entry<OpenHandler>> _onOpenPage;
    static inline std::vector<Entry<CloseHandler>> _onCloseCurrentPage;
    static inline int _nextId = 1;
};

} // namespace JX::Shell
