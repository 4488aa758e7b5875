/*
 * Holds the one shared CameraLinks, made on first use with its entries empty.
 */
#include "scene/camera/CameraLinks.h"

namespace QV::Brel::Core {

CameraLinks& CameraLinks::Current() {
    static CameraLinks links;
    return links;
}

} // namespace QV::Brel::Core
