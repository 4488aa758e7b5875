/*
 * Makes entities from scene files, from templates and from live entities. A file is read in one
 * pass that creates entities and fills their fields, while references to other objects are queued,
 * since a target may come later in the text. Resolve then sets the queued references, and only
 * after that does EntityBuilder::Finish run on the result. Templates placed inside a file share
 * its build context but have a level of their own for paths. Copying a live entity instead builds
 * the whole structure first and then passes each component's fields through binary data.
 */
#include <unordered_map>

#include "engine/assets/Content.h"
#include "engine/assets/Template.h"
#include "engine/core/EntityBuilder.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Json.h"

namespace engine {

// Describes no fields: a template stays a parsed document, which is read anew for each instance.
void Template::Describe(Type<Template>&) {}

struct TemplateAccess {
    static std::shared_ptr<Resource> Load(std::string_view path) {
        auto loaded = std::make_shared<Template>();
        loaded->_source = Content::DisplayName(path, "json");
        loaded->_document = Json::Parse(Content::ReadText(path, "json"), loaded->_source);
        return loaded;
    }
};

namespace {

// Paths in a file are relative to the root that file makes: a template's root entity, or the scene.
struct FileLevel {
    // Null until the file's root entity is created; for a scene it stays null, since paths there
    // start from the scene itself.
    Entity* root = nullptr;
    bool scene = false;
};

// A reference that was read but not set yet. `pick` chooses the fitting object on the entity that
// `path` names, and `assign` stores it; `where` is kept for the error message, as the reader has
// moved on by then.
struct Fixup {
    ObjectRefRequest request;
    FileLevel* level;
    std::string path;
    std::string where;
};

struct BuildContext {
    Scene& scene;
    // Held by pointer so that a level keeps its address while the vector grows; fixups and reader
    // hooks refer to it.
    std::vector<std::unique_ptr<FileLevel>> levels;
    std::vector<Fixup> fixups;
    // The templates being built right now, outermost first; BuildFromTemplate uses it to notice a
    // template inside itself.
    std::vector<std::string> templates;
};

Entity& BuildEntity(BuildContext& context, Reader& reader, Entity* parent, FileLevel& level);
void ApplyEntity(BuildContext& context, Reader& reader, Entity& entity, FileLevel& level, bool overriding);

// The hook refers to the context and the level, so both must outlive the reader. Each reference is
// queued with the level of the file it was written in, which decides where its path starts.
std::unique_ptr<Reader> OpenFile(BuildContext& context, std::shared_ptr<const JsonDocument> document,
                                 std::string source, FileLevel& level) {
    ObjectRefHooks hooks;
    hooks.read = [&context, &level](ObjectRefRequest request, std::string text, std::string where) {
        context.fixups.push_back({std::move(request), &level, std::move(text), std::move(where)});
    };
    return Json::OpenReader(std::move(document), std::move(source), std::move(hooks));
}

FileLevel& NewLevel(BuildContext& context, bool scene) {
    context.levels.push_back(std::make_unique<FileLevel>());
    context.levels.back()->scene = scene;
    return *context.levels.back();
}

Entity& BuildFromTemplate(BuildContext& context, Reader& outer, const std::string& path, Entity* parent) {
    std::shared_ptr<Template> source;
    try {
        source = Resources::Load<Template>(path);
    } catch (const ContentError& error) {
        // Reported through the outer reader, so that the message is tied to the place that asks
        // for the template.
        outer.Fail(error.what());
    }
    // Without this, templates that place each other would recurse without end: when A places B and
    // B places A, the list holds A and B as A comes up again. The entry is removed after the
    // build, so the same template may be placed twice side by side.
    if (std::find(context.templates.begin(), context.templates.end(), path) != context.templates.end())
        outer.Fail(fmt::format("the template \"{}\" places itself", path));
    context.templates.push_back(path);
    FileLevel& level = NewLevel(context, false);
    std::unique_ptr<Reader> reader = OpenFile(context, source->Document(), source->Source(), level);
    Entity& entity = BuildEntity(context, *reader, parent, level);
    context.templates.pop_back();
    return entity;
}

Entity& BuildEntity(BuildContext& context, Reader& reader, Entity* parent, FileLevel& level) {
    if (reader.Kind() != ArchiveKind::Object) reader.Fail("expected an entity");
    if (auto path = reader.PeekMember("template")) {
        Entity& entity = BuildFromTemplate(context, reader, *path, parent);
        // The template's own content is in place by now, so the members written beside "template"
        // override it. They are read with the outer file's level, and so are the paths in them.
        ApplyEntity(context, reader, entity, level, true);
        return entity;
    }
    // Looked up ahead of the other members because the entity is created with its transform,
    // wherever in the object the type is written.
    const TypeInfo* transform = nullptr;
    if (auto name = reader.PeekMember("transformType")) {
        transform = Registry::Find(*name);
        if (!transform || !transform->IsTransform()) reader.Fail(fmt::format("\"{}\" is no kind of transform", *name));
    }
    Entity& entity = EntityBuilder::Create(context.scene, parent, "", transform);
    // Set before the members are applied, so that children built from the same file find the place
    // taken, and a failure further on has a root to discard.
    if (!level.root && !level.scene) level.root = &entity;
    ApplyEntity(context, reader, entity, level, false);
    return entity;
}

// Matches the exact type, not a derived one, and passes over components already used. When an
// override lists the same type twice, the first entry gets the entity's first component of that
// type and the second gets the next.
Component* FindUnmatched(Entity& entity, const TypeInfo& type, const std::vector<Component*>& matched) {
    for (Component* component : entity.AllComponents())
        if (&component->GetType() == &type && std::find(matched.begin(), matched.end(), component) == matched.end())
            return component;
    return nullptr;
}

void ReadComponents(Reader& reader, Entity& entity, bool overriding) {
    std::vector<Component*> matched;
    reader.BeginArray();
    while (reader.NextElement()) {
        auto typeName = reader.PeekMember("type");
        if (!typeName) reader.Fail("a component needs a \"type\"");
        const TypeInfo* type = Registry::Find(*typeName);
        if (!type || !type->IsComponent()) reader.Fail(fmt::format("there is no component type \"{}\"", *typeName));
        Component* component = nullptr;
        if (type->IsTransform()) {
            component = &entity.GetTransform();
            if (&component->GetType() != type) reader.Fail("the transform's type is set by \"transformType\"");
        } else if (overriding) {
            component = FindUnmatched(entity, *type, matched);
        }
        if (!component) {
            // Required components are added ahead of the one that needs them, and only where no
            // existing component already satisfies the requirement.
            for (const TypeInfo* required : type->RequiredComponents()) {
                bool present = false;
                for (Component* existing : entity.AllComponents())
                    if (required->IsInstance(*existing)) present = true;
                if (!present) EntityBuilder::Add(entity, *required);
            }
            component = &EntityBuilder::Add(entity, *type);
        }
        matched.push_back(component);
        void* instance = type->FromObject(component);
        reader.BeginObject();
        std::string key;
        while (reader.NextKey(key)) {
            // Already read by the peek above, and not a field of the component.
            if (key == "type") {
                reader.Skip();
                continue;
            }
            if (!type->ReadField(reader, key, instance))
                reader.Fail(fmt::format("{} has no such field", type->ShortName()));
        }
        reader.EndObject();
        if (component == &entity.GetTransform()) EntityBuilder::TransformRead(entity);
    }
    reader.EndArray();
}

// Applies the members in the order they are written; whatever the file does not mention stays as
// it is. With `overriding`, components and children that a template made are changed in place
// where they match, instead of being added again.
void ApplyEntity(BuildContext& context, Reader& reader, Entity& entity, FileLevel& level, bool overriding) {
    // Counted before any child is added, so that only children present at the start can be matched
    // by name. If the template made two children and this list adds a "Lamp", a second "Lamp"
    // entry makes another entity instead of changing the first.
    size_t existingChildren = entity.Children().size();
    reader.BeginObject();
    std::string key;
    while (reader.NextKey(key)) {
        if (key == "template" || key == "transformType") {
            reader.Skip();
        } else if (key == "name") {
            entity.SetName(reader.ReadString());
        } else if (key == "active") {
            entity.SetActive(reader.ReadBool());
        } else if (key == "tag") {
            entity.SetTag(reader.ReadString());
        } else if (key == "layer") {
            int64_t layer = reader.ReadInt();
            if (layer < 0 || layer > 31) reader.Fail("a layer is between 0 and 31");
            entity.SetLayer(static_cast<int>(layer));
        } else if (key == "transform") {
            Transform& transform = entity.GetTransform();
            const TypeInfo& type = transform.GetType();
            type.ReadFields(reader, type.FromObject(&transform));
            EntityBuilder::TransformRead(entity);
        } else if (key == "components") {
            ReadComponents(reader, entity, overriding);
        } else if (key == "children") {
            reader.BeginArray();
            while (reader.NextElement()) {
                Entity* existing = nullptr;
                auto name = reader.PeekMember("name");
                // A child that names a template of its own is built as a new one, even when its
                // name matches.
                if (overriding && name && !reader.PeekMember("template")) {
                    for (size_t i = 0; i < existingChildren && i < entity.Children().size(); ++i)
                        if (entity.Children()[i]->Name() == *name) existing = entity.Children()[i].get();
                }
                if (existing)
                    ApplyEntity(context, reader, *existing, level, true);
                else
                    BuildEntity(context, reader, &entity, level);
            }
            reader.EndArray();
        } else {
            reader.Fail(fmt::format("an entity has no field \"{}\"", key));
        }
    }
    reader.EndObject();
}

// A leading slash starts from the scene in whichever file it is written: "/Door/Handle" looks up
// "Door/Handle" there. Other paths start from the scene in a scene file and from the level's root
// in a template, where an empty path means that root itself. An entity that is not found, or one
// with nothing fitting on it, fails the build.
void Resolve(BuildContext& context) {
    for (Fixup& fixup : context.fixups) {
        Entity* named = nullptr;
        if (fixup.path.starts_with("/"))
            named = context.scene.Find(std::string_view(fixup.path).substr(1));
        else if (fixup.level->scene)
            named = context.scene.Find(fixup.path);
        else if (fixup.path.empty())
            named = fixup.level->root;
        else if (fixup.level->root)
            named = fixup.level->root->Find(fixup.path);
        if (!named) throw ContentError(fmt::format("{}: there is no entity \"{}\"", fixup.where, fixup.path));
        Object* picked = fixup.request.pick(named);
        if (!picked) throw ContentError(fmt::format("{}: \"{}\" has no fitting component", fixup.where, fixup.path));
        fixup.request.assign(picked);
    }
    context.fixups.clear();
}

void Discard(Entity* entity) {
    if (entity) Runtime::DestroyImmediate(*entity);
}

} // namespace

namespace {
Entity& Build(const Template& source, Entity* parent, std::optional<Vector3> position) {
    Scene& scene = parent ? parent->GetScene() : SceneManager::Active();
    // The list starts with the template's own path, so that placing itself at any depth is
    // noticed.
    BuildContext context{scene, {}, {}, {source.ResourcePath()}};
    FileLevel& level = NewLevel(context, false);
    Entity* built = nullptr;
    try {
        std::unique_ptr<Reader> reader = OpenFile(context, source.Document(), source.Source(), level);
        built = &BuildEntity(context, *reader, parent, level);
        Resolve(context);
        // Placed before it is made, so that "made" sees where it stands.
        if (position) built->GetTransform().SetPosition(*position);
    } catch (...) {
        Discard(level.root);
        throw;
    }
    // Runs last, when fields, references and position are all set.
    EntityBuilder::Finish(*built);
    return *built;
}
} // namespace

Entity& Instantiate(const Template& source, Entity* parent) {
    return Build(source, parent, std::nullopt);
}

Entity& Instantiate(const Template& source, Entity* parent, Vector3 position) {
    return Build(source, parent, position);
}

void BuildScene(Scene& scene) {
    BuildContext context{scene, {}, {}, {}};
    FileLevel& level = NewLevel(context, true);
    std::string source = Content::DisplayName(scene.Path(), "json");
    auto document = Json::Parse(Content::ReadText(scene.Path(), "json"), source);
    std::unique_ptr<Reader> reader = OpenFile(context, document, source, level);
    try {
        reader->BeginObject();
        std::string key;
        while (reader->NextKey(key)) {
            if (key != "entities") reader->Fail(fmt::format("a scene has no field \"{}\"", key));
            reader->BeginArray();
            while (reader->NextElement())
                BuildEntity(context, *reader, nullptr, level);
            reader->EndArray();
        }
        reader->EndObject();
        // Waits for all the entities, so that one root may refer to another that is written after
        // it.
        Resolve(context);
    } catch (...) {
        for (Entity* root : scene.Roots())
            Discard(root);
        throw;
    }
    // A separate loop after Resolve, so that no root is finished while references in another are
    // still unset.
    for (Entity* root : scene.Roots())
        EntityBuilder::Finish(*root);
}

namespace {
// Copies entities and components without the components' fields. `copies` maps the id of each
// original entity and component to its copy, for redirecting references later; `components` pairs
// the originals with their copies for the field pass.
Entity& CloneStructure(const Entity& original, Entity* parent, Scene& scene,
                       std::unordered_map<ObjectId, Object*>& copies,
                       std::vector<std::pair<const Component*, Component*>>& components) {
    Entity& copy = EntityBuilder::Create(scene, parent, original.Name(), &original.GetTransform().GetType());
    copy.SetTag(original.Tag());
    copy.SetLayer(original.Layer());
    copy.SetActive(original.ActiveSelf());
    copies[original.Id()] = &copy;
    for (Component* component : original.AllComponents()) {
        // The transform came with the new entity, so it is paired with the original's instead of
        // being added.
        Component* made = component == &original.GetTransform() ? &copy.GetTransform()
                                                                : &EntityBuilder::Add(copy, component->GetType());
        copies[component->Id()] = made;
        components.emplace_back(component, made);
        made->SetEnabled(component->Enabled());
    }
    // Children already marked for destruction are left out of the copy.
    for (const auto& child : original.Children())
        if (!child->IsDoomed()) CloneStructure(*child, &copy, scene, copies, components);
    return copy;
}
} // namespace

Entity& Instantiate(const Entity& original, Entity* parent) {
    Scene& scene = parent ? parent->GetScene() : SceneManager::Active();
    std::unordered_map<ObjectId, Object*> copies;
    std::vector<std::pair<const Component*, Component*>> components;
    // The structure must be complete before any field is read, because the read hook sets
    // references at once and one may point to a component further down the tree.
    Entity& copy = CloneStructure(original, parent, scene, copies, components);
    ObjectRefHooks hooks;
    hooks.write = [](Writer& writer, const Object* target) {
        writer.String(fmt::format("{}:{}", target->Id().slot, target->Id().generation));
    };
    // An id found in `copies` leads to the copy, so references inside the tree stay inside the new
    // one; any other id leads to the original object. If "12:3" is a child of the original, the
    // copy refers to its own child instead. When no object has the id, the reference becomes null.
    hooks.read = [&copies](ObjectRefRequest request, std::string text, std::string) {
        ObjectId id;
        std::sscanf(text.c_str(), "%u:%u", &id.slot, &id.generation);
        auto copied = copies.find(id);
        Object* target = copied != copies.end() ? copied->second : FindObject(id);
        request.assign(target ? request.pick(target) : nullptr);
    };
    try {
        for (auto& [from, to] : components) {
            const TypeInfo& type = from->GetType();
            std::vector<uint8_t> bytes = Json::WriteBinary(
                [&](Writer& writer) {
                    writer.BeginObject();
                    type.WriteFields(writer, type.FromObject(from));
                    writer.EndObject();
                },
                hooks);
            Json::ReadBinary(
                bytes, from->DebugName(), [&](Reader& reader) { type.ReadFields(reader, type.FromObject(to)); }, true,
                hooks);
        }
    } catch (...) {
        Discard(&copy);
        throw;
    }
    EntityBuilder::TransformRead(copy);
    EntityBuilder::Finish(copy);
    return copy;
}

// Must run before the first template is loaded or scene is built, since it registers the loader
// and the builder they go through.
void InstallContentLayer() {
    Resources::RegisterLoader(typeid(Template), "json", &TemplateAccess::Load);
    SceneManager::SetBuilder(&BuildScene);
}

} // namespace engine

ENGINE_REGISTER(engine::Template)
