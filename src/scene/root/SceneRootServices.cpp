/*
 * Holds the one process-wide service table, built on first use.
 */
#include "scene/root/SceneRootServices.h"

namespace QV::Brel::Core {

SceneRootServices& SceneRootServices::Current() {
    static SceneRootServices services;
    return services;
}

} // namespace QV::Brel::Core
