#pragma once

#include <memory>

#include "engine/assets/Resources.h"

namespace engine {

class JsonDocument;
class Entity;
class Scene;

/// A reusable entity tree from content/templates: a button, a panel, a plot. It may place other templates and
/// override their fields.
class Template : public Resource {
public:
    static void Describe(Type<Template>& type);
    const std::shared_ptr<const JsonDocument>& Document() const { return _document; }
    // "content/templates/Plot.json", for error messages.
    const std::string& Source() const { return _source; }

private:
    friend struct TemplateAccess;
    std::shared_ptr<const JsonDocument> _document;
    std::string _source;
};

/// Making entities from content and from other entities. "Made" runs inside these calls, after every field and
/// reference of the new tree is in place. Broken content throws ContentError naming the file and the place, and
/// leaves nothing behind.
Entity& Instantiate(const Template& source, Entity* parent = nullptr);
Entity& Instantiate(const Template& source, Entity* parent, Vector3 position);
// A deep copy; references inside the copied tree point to the copies, others stay.
Entity& Instantiate(const Entity& original, Entity* parent = nullptr);
// Builds a scene file's entities into `scene` (the scene manager calls this for loads).
void BuildScene(Scene& scene);
// Installs the content layer: asset kinds and the scene builder.
void InstallContentLayer();

} // namespace engine
