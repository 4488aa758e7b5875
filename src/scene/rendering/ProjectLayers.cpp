/*
 * Looks up layers by name, builds bit masks from them and sets which layer pairs collide. Lookups
 * go through Names(), which gives the list set by SetNames or, while that is empty, the built-in
 * one. A name's place in the list is its layer index, so moving a name changes the masks and
 * collision pairs built from it.
 */
#include "scene/rendering/ProjectLayers.h"

#include <algorithm>

#include "engine/physics/Physics2D.h"

namespace QV::Brel::Core {

namespace {
const std::vector<std::string>& GameLayers() {
    static const std::vector<std::string> names = {"Default",        "TransparentFX",
                                                   "Ignore Raycast", "Physics",
                                                   "Physics2",       "UI",
                                                   "PhysicsArea",    "Event",
                                                   "Area",           "Character",
                                                   "Furniture",      "FurnitureArea",
                                                   "PatternArea",    "ItemPlaceBlocker",
                                                   "TopmostWorld",   "OverUIWorld",
                                                   "AudioZone",      "Shutter",
                                                   "CustomLayer01",  "CustomLayer02",
                                                   "PhotoUI",        "PatternPainter",
                                                   "Photo"};
    return names;
}
std::vector<std::string>& Override() {
    static std::vector<std::string> names;
    return names;
}
} // namespace

// Chosen anew at each call, so a list taken before SetNames may no longer be the one in force.
const std::vector<std::string>& ProjectLayers::Names() {
    return Override().empty() ? GameLayers() : Override();
}

void ProjectLayers::SetNames(std::vector<std::string> names) {
    Override() = std::move(names);
}

int ProjectLayers::NameToLayer(std::string_view name) {
    const std::vector<std::string>& names = Names();
    auto found = std::find(names.begin(), names.end(), name);
    // Places past 31 count as missing, since a mask has 32 bits. Of duplicate names the first one
    // wins.
    if (found == names.end() || found - names.begin() > 31) return -1;
    return static_cast<int>(found - names.begin());
}

int ProjectLayers::GetMask(std::initializer_list<std::string_view> names) {
    // Unsigned, so that layer 31 can set the top bit. With the built-in list, "UI" (5) and "Event"
    // (7) give 32 + 128 = 160.
    unsigned mask = 0;
    for (std::string_view name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return static_cast<int>(mask);
}

void ProjectLayers::ApplyLayerCollisions() {
    const int physics = NameToLayer("Physics");
    const int physicsArea = NameToLayer("PhysicsArea");
    for (int a = 0; a < 32; ++a) {
        // Starting at a visits each unordered pair once, a layer with itself included.
        for (int b = a; b < 32; ++b) {
            bool collide = true;
            // Physics is tested first, so its pair with the physics area is settled here as
            // touching. A missing layer is -1 and matches no index.
            if (a == physics || b == physics) {
                const int other = a == physics ? b : a;
                collide = other == physics || other == physicsArea;
            } else if (a == physicsArea || b == physicsArea) {
                // Neither layer is physics here, so a physics area touches no other layer and not
                // its own either.
                collide = false;
            }
            // Touching pairs are written too, so a call after SetNames replaces the earlier
            // settings.
            engine::Physics2D::IgnoreLayerCollision(a, b, !collide);
        }
    }
}

} // namespace QV::Brel::Core
