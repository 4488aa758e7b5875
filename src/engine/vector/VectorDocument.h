// Internal to the vector folder: the parsed document behind a VectorImage.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "engine/math/Vector.h"
#include "engine/vector/VectorLook.h"

namespace engine {

/// The XML tree of a picture with handles on its layers and shapes. Rebuilds write a look into the tree in place
/// (every shape and layer is written each time, so nothing of one look leaks into the next).
struct VectorDocument {
    struct Shape {
        pugi::xml_node Node;
        std::optional<VectorFill> Authored;
    };
    struct Layer {
        pugi::xml_node Node;
        std::optional<std::string> AuthoredDisplay;
    };

    std::string Name;
    pugi::xml_document Xml;
    Vector2 Origin;
    Vector2 Size;
    std::vector<Layer> Layers;
    std::vector<Shape> Shapes;
    std::unordered_map<const void*, int> ShapeOfNode;
    std::unordered_map<std::string, pugi::xml_node> ById;
    std::shared_ptr<const VectorLayout> Layout;

    void Apply(const VectorLook& look);
    std::string Write(const VectorLook& look);
};

} // namespace engine
