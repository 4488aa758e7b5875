#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace QV::Brel::Core {

/// The names of the project's entity layers (a layer's index is its place in the list, 0 to 31).
class ProjectLayers {
public:
    static const std::vector<std::string>& Names();
    // Tests stand in another project's list; an empty list brings the game's back.
    static void SetNames(std::vector<std::string> names);

    // -1 when the project has no such layer.
    static int NameToLayer(std::string_view name);
    // The bits of the named layers; names the project lacks add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Sets which layers' colliders touch in the dynamics: bodies under physics meet only each other and the
    // physics areas (walls, triggers, kill zones), so they pass through furniture and drop zones; every other pair
    // touches.
    static void ApplyLayerCollisions();
};

} // namespace QV::Brel::Core
