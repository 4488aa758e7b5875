#pragma once

#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/reflect/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/kernel/SingleBehaviour.h"

namespace JX::Shell {

/// The testers' runtime inspector: walks the loaded scenes' objects with its buttons (previous and next sibling,
/// into the first child, up to the parent) and shows the chosen object's components with every field that the
/// engine's reflection knows, as the text form writes it. Made from its template and kept across scenes.
class RuntimeInspectorManager
    : public FromBrel::Utils::SingleBehaviour<
          RuntimeInspectorManager, FromBrel::Utils::OnPlayingSingleBehaviourSettings<RuntimeInspectorManager>> {
public:
    static void Describe(engine::Type<RuntimeInspectorManager>& type);

    static void ToggleRuntimeInspector(bool on);

    // The object shown; none before the first refresh or once it is gone.
    engine::Entity* Selected() const { return _selected.Get(); }
    void Select(engine::Entity* entity);
    void Next(int step);
    void Into();
    void Up();
    // Reads the chosen object's fields again.
    void Refresh();

    // One line a component and a field: "Component" then "  field = value".
    static std::vector<std::string> Describe(const engine::Entity& entity);
    // One field's value, short enough for a line.
    static std::string FieldText(const engine::FieldInfo& field, const void* instance);

private:
    void OnMade() override;
    std::vector<engine::Entity*> Siblings() const;

    engine::Ref<engine::Text> _path;
    engine::Ref<engine::Text> _details;
    engine::Ref<engine::Button> _previous, _next, _into, _up, _refresh, _close;
    engine::Ref<engine::Entity> _selected;
};

} // namespace JX::Shell
