/*
 * Shows one selected entity at a time as text and lets buttons move the selection through the
 * entity tree. The buttons lead to Next, Into and Up, which pick an entity and pass it to Select,
 * and Select ends in Refresh, which rewrites both texts. Refresh gets its lines from Describe,
 * which walks the components' reflected fields and has FieldText turn each value into a short
 * string through DisplayWriter. The selection is held as a Ref and looked up again on each use,
 * since the entity may be destroyed between two taps.
 */
#include "shell/qa/RuntimeInspectorManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/reflect/Archive.h"
#include "engine/reflect/Type.h"
#include "framework/helpers/RoutineExtensions.h"

namespace JX::Shell {

namespace {

// The longest value the page shows of one field.
constexpr size_t LongestValue = 96;

// A field's value as a tester reads it: like the text form, but numbers that were single precision in their
// shortest form (0.3, not 0.30000001192092896), and references by the path of what they point at.
class DisplayWriter final : public engine::Writer {
public:
    bool IsText() const override { return true; }
    void Null() override { Put("null"); }
    void Bool(bool value) override { Put(value ? "true" : "false"); }
    void Int(int64_t value) override { Put(fmt::format("{}", value)); }
    void UInt(uint64_t value) override { Put(fmt::format("{}", value)); }
    void Float(double value) override {
        // A value that survives the trip through float and back is taken for single precision:
        // 0.30000001192092896 does and prints as 0.3, while 0.30000000000000004 does not and
        // prints in full.
        const auto single = static_cast<float>(value);
        Put(static_cast<double>(single) == value ? fmt::format("{}", single) : fmt::format("{}", value));
    }
    void String(std::string_view value) override { Put(fmt::format("\"{}\"", value)); }
    void Bytes(std::span<const uint8_t> value) override { Put(fmt::format("({} bytes)", value.size())); }
    void BeginObject() override { Open("{"); }
    void Key(std::string_view key) override {
        // The comma is settled here, before the key, and _afterKey then stops Separate from adding
        // another between the key and its value.
        if (!_first.empty() && !_first.back()) _text += ", ";
        if (!_first.empty()) _first.back() = false;
        _text += fmt::format("{}: ", key);
        _afterKey = true;
    }
    void EndObject() override { Close("}"); }
    void BeginArray() override { Open("["); }
    void EndArray() override { Close("]"); }
    void ObjectRef(const engine::Object* target) override {
        if (!target) {
            Put("none");
        } else if (auto* component = dynamic_cast<const engine::Component*>(target)) {
            Put(fmt::format("{} ({})", component->GetEntity().Path(), component->GetType().Name()));
        } else if (auto* entity = dynamic_cast<const engine::Entity*>(target)) {
            Put(entity->Path());
        } else {
            Put(target->DebugName());
        }
    }

    const std::string& Text() const { return _text; }

private:
    // A value after a key follows it; one in a list follows a comma.
    void Separate() {
        if (_afterKey) {
            _afterKey = false;
            return;
        }
        if (_first.empty()) return;
        if (!_first.back()) _text += ", ";
        _first.back() = false;
    }
    void Put(std::string_view value) {
        Separate();
        _text += value;
    }
    void Open(std::string_view bracket) {
        // The bracket is written as a value of the enclosing level, so it gets that level's comma;
        // only then is its own level pushed. The other order would mark the new level as already
        // having an item.
        Put(bracket);
        _first.push_back(true);
    }
    void Close(std::string_view bracket) {
        _text += bracket;
        if (!_first.empty()) _first.pop_back();
    }

    std::string _text;
    // One entry for each open bracket, true until that level has its first item. For {a: 1, b: [2,
    // 3]} the key a clears the outer entry, b therefore gets a comma, and the list pushes a fresh
    // entry, so 2 has no comma and 3 has one.
    std::vector<bool> _first;
    bool _afterKey = false;
};

} // namespace

std::string RuntimeInspectorManager::FieldText(const engine::FieldInfo& field, const void* instance) {
    std::string text;
    // A field whose writing throws becomes a note in its own line, so the other fields of the
    // entity are still listed. The half-written text goes with the writer.
    try {
        DisplayWriter writer;
        field.Write(writer, instance);
        text = writer.Text();
    } catch (const std::exception& error) {
        text = fmt::format("(cannot be shown: {})", error.what());
    }
    // Shortened in place: GCC 12 at -O2 misreads a concatenation here as an overflow.
    if (text.size() > LongestValue) {
        // Room is kept for the three dots, so a cut value is exactly 96 bytes long: one of 200
        // bytes keeps its first 93.
        text.resize(LongestValue - 3);
        text += "...";
    }
    return text;
}

void RuntimeInspectorManager::Describe(engine::Type<RuntimeInspectorManager>& type) {
    type.Base<engine::Component>()
        .Field("_path", &RuntimeInspectorManager::_path)
        .Field("_details", &RuntimeInspectorManager::_details)
        .Field("_previous", &RuntimeInspectorManager::_previous)
        .Field("_next", &RuntimeInspectorManager::_next)
        .Field("_into", &RuntimeInspectorManager::_into)
        .Field("_up", &RuntimeInspectorManager::_up)
        .Field("_refresh", &RuntimeInspectorManager::_refresh)
        .Field("_close", &RuntimeInspectorManager::_close);
}

void RuntimeInspectorManager::ToggleRuntimeInspector(bool on) {
    // Called only for its effect of making the singleton; switching off when there is none does
    // nothing.
    if (on)
        Instance();
    else if (HasInstance())
        DestroySingleton();
}

void RuntimeInspectorManager::OnMade() {
    // Every widget reference is tested before use, so a template may leave any of them out.
    if (_previous) _previous->OnClick.Add(this, [this] { Next(-1); });
    if (_next) _next->OnClick.Add(this, [this] { Next(1); });
    if (_into) _into->OnClick.Add(this, &RuntimeInspectorManager::Into);
    if (_up) _up->OnClick.Add(this, &RuntimeInspectorManager::Up);
    if (_refresh) _refresh->OnClick.Add(this, &RuntimeInspectorManager::Refresh);
    // A frame later, so that the close button's own sound still finds the inspector.
    if (_close)
        _close->OnClick.Add(this, [this] {
            FromBrel::Utils::RoutineExtensions::ExecuteNextFrame(*this, [] { ToggleRuntimeInspector(false); });
        });
    // Fills the page at once; with nothing selected yet, Refresh picks the first root by itself.
    Refresh();
}

std::vector<std::string> RuntimeInspectorManager::Describe(const engine::Entity& entity) {
    std::vector<std::string> lines;
    for (engine::Component* component : entity.AllComponents()) {
        const engine::TypeInfo& type = component->GetType();
        lines.push_back(type.Name());
        // The fields are read through the pointer that FromObject gives, because in a class with
        // several bases the address of the object and that of its Component part can differ.
        const void* instance = type.FromObject(component);
        for (const engine::FieldInfo* field : type.AllFields())
            lines.push_back(fmt::format("  {} = {}", field->Name(), FieldText(*field, instance)));
    }
    return lines;
}

// Lists the entities that Next steps through, the selected one among them. Under a parent these
// are its children; for a selected root, or with no selection, they are the roots of all loaded
// scenes in turn, so stepping past one scene's last root enters the next scene. Entities already
// marked for destruction are left out.
std::vector<engine::Entity*> RuntimeInspectorManager::Siblings() const {
    std::vector<engine::Entity*> siblings;
    engine::Entity* selected = _selected.Get();
    if (selected && selected->Parent()) {
        for (const auto& child : selected->Parent()->Children())
            if (!child->IsDoomed()) siblings.push_back(child.get());
        return siblings;
    }
    for (engine::Scene* scene : engine::SceneManager::Loaded())
        for (engine::Entity* root : scene->Roots())
            if (!root->IsDoomed()) siblings.push_back(root);
    return siblings;
}

// Null is allowed: Refresh then falls back to the first root.
void RuntimeInspectorManager::Select(engine::Entity* entity) {
    _selected = engine::Ref<engine::Entity>(entity);
    Refresh();
}

void RuntimeInspectorManager::Next(int step) {
    std::vector<engine::Entity*> siblings = Siblings();
    if (siblings.empty()) return;
    auto at = std::find(siblings.begin(), siblings.end(), _selected.Get());
    auto count = static_cast<long>(siblings.size());
    // The count is added because the remainder of a negative number is negative in C++: from index
    // 0 of 5, step -1 gives (0 - 1 + 5) % 5 = 4, the last one. This holds for steps down to
    // -count. A selection that is not in the list goes to index 0, whatever the step.
    long index = at == siblings.end() ? 0 : ((at - siblings.begin()) + step + count) % count;
    Select(siblings[static_cast<size_t>(index)]);
}

void RuntimeInspectorManager::Into() {
    engine::Entity* selected = _selected.Get();
    // With no selection the siblings are the roots and the search finds nothing, so Next(0)
    // selects the first root.
    if (!selected) return Next(0);
    // Stops at the first child not marked for destruction; when there is none, the selection and
    // the page stay as they are.
    for (const auto& child : selected->Children())
        if (!child->IsDoomed()) return Select(child.get());
}

void RuntimeInspectorManager::Up() {
    if (engine::Entity* selected = _selected.Get(); selected && selected->Parent()) Select(selected->Parent());
}

void RuntimeInspectorManager::Refresh() {
    engine::Entity* selected = _selected.Get();
    if (!selected) {
        std::vector<engine::Entity*> roots = Siblings();
        // With no root to show, the page keeps its last text.
        if (roots.empty()) return;
        // Set directly, as Select would call Refresh again from within itself.
        _selected = engine::Ref<engine::Entity>(roots.front());
        selected = roots.front();
    }
    // The number counts all children, including those marked for destruction that Next and Into
    // skip.
    if (_path)
        _path->SetText(fmt::format("{}  ({}{} children)", selected->Path(),
                                   selected->ActiveInHierarchy() ? "" : "off, ", selected->Children().size()));
    if (_details) {
        std::string text;
        for (const std::string& line : Describe(*selected))
            text += (text.empty() ? "" : "\n") + line;
        _details->SetText(std::move(text));
    }
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::RuntimeInspectorManager)
