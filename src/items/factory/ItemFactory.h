#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "framework/kernel/ResourceManager.h"
#include "framework/scene_services/EntityAspects.h"
#include "items/factory/IFurnitureTemplate.h"
#include "items/factory/StaticObjectReference.h"
#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Core {

class ItemDraggable;
class SaveableObjectStatic;

/// The template reference of a draggable item; the house designer loads it for a catalogue row of an item.
class ItemDraggableTemplate : public StaticObjectReference<ItemDraggable>,
                              public Kivo::HouseDesigner::IFurnitureTemplate {
public:
    static void Describe(engine::Type<ItemDraggableTemplate>& type);

    Kivo::HouseDesigner::FurnitureReferenceType GetFurnitureReferenceType() const override {
        return Kivo::HouseDesigner::FurnitureReferenceType::ItemDraggable;
    }
    std::shared_ptr<engine::Template> GetTemplate() const override { return Template.Shared(); }
    engine::DataAsset& GetObject() override { return *this; }
};

/// The template reference of a placed static object such as furniture; the house designer loads it for a catalogue
/// row of a piece.
class FurnitureTemplate : public StaticObjectReference<SaveableObjectStatic>,
                          public Kivo::HouseDesigner::IFurnitureTemplate {
public:
    static void Describe(engine::Type<FurnitureTemplate>& type);

    Kivo::HouseDesigner::FurnitureReferenceType GetFurnitureReferenceType() const override {
        return Kivo::HouseDesigner::FurnitureReferenceType::StaticObject;
    }
    std::shared_ptr<engine::Template> GetTemplate() const override { return Template.Shared(); }
    engine::DataAsset& GetObject() override { return *this; }
};

/// Makes items and placed objects from an item id, from a template reference at a resource path, or from a
/// template in hand.
class ItemFactory {
public:
    static constexpr std::string_view ClassName = "ItemFactory";
    // Item templates live among the templates, their references among the data tables.
    static constexpr const char* TemplateFolder = "templates/";
    static constexpr const char* ReferenceFolder = "tables/";

    // "GameItems/" + game name [+ "/" + scene name [+ "/" + item name]].
    static std::string GetResourcePath(int itemId);

    // The template of an item id; none, logged, when there is none.
    static std::shared_ptr<engine::Template> LoadItemResource(int itemId);

    // A copy of the template's root with a T on it. Exceptions are logged and passed on.
    template <class T>
    static T* InstantiateItem(const engine::Template& source) {
        try {
            return MakeFrom<T>(source);
        } catch (const std::exception&) {
            GameLogger::LogError(ClassName, "Exception while creating item from " + source.ResourcePath());
            throw;
        }
    }
    // None when the id has no template.
    template <class T>
    static T* InstantiateItem(int itemId) {
        try {
            std::shared_ptr<engine::Template> source = LoadItemResource(itemId);
            return source ? MakeFrom<T>(*source) : nullptr;
        } catch (const std::exception&) {
            GameLogger::LogError(ClassName, "Exception while creating item from " + GetResourcePath(itemId));
            throw;
        }
    }

    // Counts one use of the path in the inventory first, also when the reference turns out missing.
    static ItemDraggable* InstantiateItemDraggable(const std::string& resourcePath, engine::Vector3 worldPosition);
    // Throws when the reference is missing or its object is no T; nothing made is left behind.
    template <class T>
    static T& InstantiateStaticObject(const std::string& resourcePath, engine::Vector3 worldPosition) {
        SaveableObjectStatic& made = InstantiateStaticObjectInternal(resourcePath, worldPosition);
        auto* object = dynamic_cast<T*>(&made);
        if (!object) {
            DestroyMade(made);
            throw engine::InvalidCastError("\"" + resourcePath + "\" makes no " + std::string(typeid(T).name()));
        }
        return *object;
    }
    // The plant of a plant definition (a reference of type TDefinition at the path), made under `parent`. Throws when
    // the definition is missing or its template carries no plant.
    template <class TDefinition>
    static typename TDefinition::ComponentType& InstantiatePlant(const std::string& resourcePath,
                                                                 engine::Transform& parent) {
        using TPlant = typename TDefinition::ComponentType;
        std::shared_ptr<TDefinition> definition = engine::Resources::Load<TDefinition>(ReferenceFolder + resourcePath);
        if (!definition || !definition->Template)
            throw engine::ContentError("\"" + resourcePath + "\" names no plant definition");
        engine::Entity& made = engine::Instantiate(*definition->Template, &parent.GetEntity());
        TPlant* plant = made.GetComponent<TPlant>().Get();
        if (!plant) {
            engine::Runtime::Destroy(made);
            throw engine::InvalidCastError("\"" + resourcePath + "\" makes no plant");
        }
        return *plant;
    }
    // The item becomes a user-spawned object of the current location, free of charge, and is post-initialised.
    static ItemDraggable* SpawnItemDraggable(const ItemDraggableTemplate& itemTemplate);

private:
    static void DestroyMade(SaveableObjectStatic& made);
    template <class T>
    static T* MakeFrom(const engine::Template& source) {
        engine::Entity& made = engine::Instantiate(source);
        JX::FromBrel::Game::EntityAspects::Inject(made);
        T* component = made.GetComponent<T>().Get();
        if (!component) {
            engine::Runtime::Destroy(made);
            throw engine::InvalidCastError("\"" + source.ResourcePath() + "\" has no " + typeid(T).name());
        }
        return component;
    }
    static SaveableObjectStatic& InstantiateStaticObjectInternal(const std::string& resourcePath,
                                                                 engine::Vector3 worldPosition);
    static void MarkUsed(const std::string& resourcePath);
};

} // namespace QV::Brel::Core
