/*
 * Turns item ids and resource paths into entities in the scene. An id is built into a path and
 * loaded as a template directly, while a path given by the caller leads to a reference asset that
 * holds the template. What is made is checked for the expected component and destroyed again if it
 * lacks it. Failures differ by route: some are logged and give null, others throw.
 */
#include "items/factory/ItemFactory.h"

#include "engine/core/Transform.h"
#include "items/draggable/ItemDraggable.h"
#include "items/draggable/ItemDraggableServices.h"
#include "scene/database/BrelNSS.h"
#include "scene/ids/ItemTypeHelper.h"
#include "scene/ids/LocationTypeHelper.h"
#include "scene/saveable/SaveableObjectStatic.h"

namespace QV::Brel::Core {

using QVFramework::Common::AssetDataObject::ResourceManager;

void ItemDraggableTemplate::Describe(engine::Type<ItemDraggableTemplate>& type) {
    type.Base<engine::DataAsset>().Field("Template", &ItemDraggableTemplate::Template);
}

void FurnitureTemplate::Describe(engine::Type<FurnitureTemplate>& type) {
    type.Base<engine::DataAsset>().Field("Template", &FurnitureTemplate::Template);
}

// The parts are nested: an id without a scene name drops the item name as well, so
// "GameItems/Game/Scene/Item" shortens to "GameItems/Game". A missing game name leaves just
// "GameItems/".
std::string ItemFactory::GetResourcePath(int itemId) {
    std::string path = "GameItems/" + ItemTypeHelper::GetGameName(itemId).value_or("");
    std::string sceneName = ItemTypeHelper::GetSceneName(itemId).value_or("");
    if (!sceneName.empty()) {
        path += "/" + sceneName;
        std::string itemName = ItemTypeHelper::GetItemName(itemId).value_or("");
        if (!itemName.empty()) path += "/" + itemName;
    }
    return path;
}

std::shared_ptr<engine::Template> ItemFactory::LoadItemResource(int itemId) {
    std::string path = GetResourcePath(itemId);
    std::string full = TemplateFolder + path;
    // The resource manager serves loads only while the game is playing; otherwise the template is
    // loaded directly.
    std::shared_ptr<engine::Template> source = engine::Application::IsPlaying()
                                                   ? ResourceManager::GetObject<engine::Template>(full)
                                                   : engine::Resources::TryLoad<engine::Template>(full);
    if (!source)
        GameLogger::LogError(ClassName, fmt::format("There is no template for itemID {0} in {1}", itemId, path));
    return source;
}

void ItemFactory::MarkUsed(const std::string& resourcePath) {
    // The inventory service is optional: with no callback set, the use is not counted.
    if (auto& mark = ItemDraggableServices::Current().MarkInventoryUsed) mark(resourcePath, 1);
}

ItemDraggable* ItemFactory::InstantiateItemDraggable(const std::string& resourcePath, engine::Vector3 worldPosition) {
    MarkUsed(resourcePath);
    auto reference = engine::Resources::TryLoad<ItemDraggableTemplate>(ReferenceFolder + resourcePath);
    // A missing reference is logged and gives null, so callers must check the result; a template
    // of the wrong kind throws below.
    if (!reference || !reference->Template) {
        GameLogger::LogError(ClassName, "ItemDraggable Ref not found: " + resourcePath);
        return nullptr;
    }
    engine::Entity& made = engine::Instantiate(*reference->Template, nullptr, worldPosition);
    // Whatever rotation the template's root has, the item starts upright.
    made.GetTransform().SetRotation(engine::Quaternion::Identity());
    ItemDraggable* item = made.GetComponent<ItemDraggable>().Get();
    if (!item) {
        // The copy is already in the scene, so it must go before the throw or it would stay behind
        // with no owner.
        engine::Runtime::Destroy(made);
        throw engine::InvalidCastError("\"" + resourcePath + "\" makes no ItemDraggable");
    }
    // The item remembers the path it came from, which the template alone does not give it.
    item->NSSSetResourcePath(resourcePath);
    return item;
}

SaveableObjectStatic& ItemFactory::InstantiateStaticObjectInternal(const std::string& resourcePath,
                                                                   engine::Vector3 worldPosition) {
    MarkUsed(resourcePath);
    auto reference = engine::Resources::TryLoad<FurnitureTemplate>(ReferenceFolder + resourcePath);
    // Unlike the draggable route, a missing reference throws here, because the method returns a
    // reference and has no null to give.
    if (!reference || !reference->Template)
        throw engine::ContentError("\"" + resourcePath + "\" names no static object reference");
    engine::Entity& made = engine::Instantiate(*reference->Template, nullptr, worldPosition);
    made.GetTransform().SetRotation(engine::Quaternion::Identity());
    SaveableObjectStatic* object = made.GetComponent<SaveableObjectStatic>().Get();
    if (!object) {
        engine::Runtime::Destroy(made);
        throw engine::InvalidCastError("\"" + resourcePath + "\" makes no static object");
    }
    object->NSSSetResourcePath(resourcePath);
    return *object;
}

// Kept out of the header, where SaveableObjectStatic is only declared and its entity cannot be
// reached; InstantiateStaticObject calls it when the cast to T fails.
void ItemFactory::DestroyMade(SaveableObjectStatic& made) {
    engine::Runtime::Destroy(made.GetEntity());
}

ItemDraggable* ItemFactory::SpawnItemDraggable(const ItemDraggableTemplate& itemTemplate) {
    if (!itemTemplate.Template) {
        GameLogger::LogError(ClassName, "ItemDraggable Ref not found: " + itemTemplate.ResourcePath());
        return nullptr;
    }
    // The result needs no null check: this overload returns the component or throws. Unlike
    // InstantiateItemDraggable, this route neither counts an inventory use nor sets a resource
    // path.
    ItemDraggable* item = InstantiateItem<ItemDraggable>(*itemTemplate.Template);
    // Set up once here, so that a spawned piece has its drag camera and saves its name like a loaded one.
    item->Initialize();
    Database::BrelNSS::SetupUserSpawnedObject(*item, LocationTypeHelper::GetCurrentLocationID(),
                                              ContentAccessType::Free);
    return item;
}

} // namespace QV::Brel::Core

ENGINE_REGISTER(QV::Brel::Core::ItemDraggableTemplate)
ENGINE_REGISTER(QV::Brel::Core::FurnitureTemplate)
