#pragma once

#include <string>
#include <type_traits>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "framework/kernel/Blank.h"
#include "framework/kernel/SettingsProviders.h"

namespace JX::FromBrel::Utils {

/// A component that is the one service of its kind: found in the loaded scenes, or made from the template named by
/// its settings, or made on a bare entity, as the settings allow. T derives from SingleBehaviour<T, TSettings>.
template <class T, class TSingleBehaviourSettings>
class SingleBehaviour : public engine::Component {
public:
    // Templates of component singletons live in this content folder; the settings name the rest of the path.
    static constexpr const char* TemplateFolder = "templates/";

    static std::string Tag() { return TypeNameOf<T>(); }

    // The instance, made when the settings allow it; empty otherwise, and empty while the game quits.
    static engine::Ref<T> Instance() { return ObtainOrCreateSingleton(false, nullptr); }

    // Never makes an instance and never marks one to survive.
    static bool HasInstance() {
        if (!_instance) _instance = engine::SceneManager::FindFirst<T>(true);
        return static_cast<bool>(_instance);
    }

    // Makes an instance even when the settings forbid it; a new one is placed under `parent` when given.
    static engine::Ref<T> CreateSingleton(engine::Transform* parent = nullptr) {
        return ObtainOrCreateSingleton(true, parent);
    }

    // The entity goes at the end of the frame; the instance is forgotten at once.
    static void DestroySingleton() {
        if (_instance) engine::Runtime::Destroy(_instance->GetEntity());
        _instance.Reset();
    }

    static engine::Ref<T> ObtainOrCreateSingleton(bool forceCreate, engine::Transform* parent) {
        static_assert(std::is_base_of_v<ISingleBehaviourSettings, TSingleBehaviourSettings>);
        if (_instance) return _instance;
        _instance = engine::SceneManager::FindFirst<T>(true);
        TSingleBehaviourSettings settings;
        engine::Entity* parentEntity = parent ? &parent->GetEntity() : nullptr;
        // The settings are asked first, so a provider that computes its answer always gets the question.
        // Nothing can be made while the game quits; what exists is still found.
        bool mayMake = (settings.CreateNewOrLoadFromResource() || forceCreate) && !engine::Runtime::IsQuitting();
        if (!_instance && mayMake) {
            std::shared_ptr<engine::Template> source;
            std::string path = settings.Path();
            if (!IsBlank(path)) source = engine::Resources::TryLoad<engine::Template>(TemplateFolder + path);
            if (source) {
                engine::Entity& clone = engine::Instantiate(*source, parentEntity);
                _instance = clone.GetComponent<T>();
            }
            // A template without the component falls back to a bare entity as a missing template does.
            if (!_instance) {
                engine::Entity& entity = engine::Entity::Create("[single]_" + Tag(), parentEntity);
                _instance = engine::Ref<T>(entity.AddComponent<T>());
            }
        }
        if (_instance && settings.DontDestroyOnLoad()) engine::SceneManager::KeepAcrossScenes(_instance->GetEntity());
        return _instance;
    }

private:
    static inline engine::Ref<T> _instance;
};

} // namespace JX::FromBrel::Utils
