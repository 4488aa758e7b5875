#pragma once

#include <string>

#include "engine/core/Runtime.h"
#include "framework/kernel/TypeName.h"

namespace JX::FromBrel::Utils {

/// Where a singleton's template or data asset lives; a blank path means none.
class IPathProvider {
public:
    virtual ~IPathProvider() = default;
    virtual std::string Path() const = 0;
};

/// How a component singleton is found, made and kept. A new provider is made at every lookup that needs one, so a
/// provider may compute its answers at that moment.
class ISingleBehaviourSettings : public IPathProvider {
public:
    // The instance's entity is kept across scene changes.
    virtual bool DontDestroyOnLoad() const = 0;
    // An instance may be made when none is found.
    virtual bool CreateNewOrLoadFromResource() const = 0;
};

/// No path at all.
class EmptyPathProvider {
public:
    virtual ~EmptyPathProvider() = default;
    std::string Path() const { return ""; }
};

/// The type's own name as its path; the path provider of every data asset.
template <class T>
class DefaultResourcePathProvider : public IPathProvider {
public:
    std::string Path() const override { return TypeNameOf<T>(); }
};

/// Found in the loaded scenes only.
class InSceneSingleBehaviourSettings : public EmptyPathProvider, public ISingleBehaviourSettings {
public:
    std::string Path() const override { return EmptyPathProvider::Path(); }
    bool DontDestroyOnLoad() const override { return false; }
    bool CreateNewOrLoadFromResource() const override { return false; }
};

/// Found in the loaded scenes, or made there on a bare entity; dies with its scene.
class InSceneAutoCreateSingleBehaviourSettings : public EmptyPathProvider, public ISingleBehaviourSettings {
public:
    std::string Path() const override { return EmptyPathProvider::Path(); }
    bool DontDestroyOnLoad() const override { return false; }
    bool CreateNewOrLoadFromResource() const override { return true; }
};

/// Made on a bare entity when missing and kept for the whole run.
class NoResourceSingleBehaviourSettings : public EmptyPathProvider, public ISingleBehaviourSettings {
public:
    std::string Path() const override { return EmptyPathProvider::Path(); }
    bool DontDestroyOnLoad() const override { return true; }
    bool CreateNewOrLoadFromResource() const override { return true; }
};

/// As NoResourceSingleBehaviourSettings, but makes nothing while the program is not playing.
class OnPlayingNoResourceSingleBehaviourSettings : public EmptyPathProvider, public ISingleBehaviourSettings {
public:
    std::string Path() const override { return EmptyPathProvider::Path(); }
    bool DontDestroyOnLoad() const override { return true; }
    bool CreateNewOrLoadFromResource() const override { return engine::Application::IsPlaying(); }
};

/// Made from the template named like the type (or on a bare entity) and kept for the whole run.
template <class T>
class DefaultSingleBehaviourSettings : public DefaultResourcePathProvider<T>, public ISingleBehaviourSettings {
public:
    std::string Path() const override { return DefaultResourcePathProvider<T>::Path(); }
    bool DontDestroyOnLoad() const override { return true; }
    bool CreateNewOrLoadFromResource() const override { return true; }
};

/// Made from the template named like the type (or on a bare entity); dies with its scene.
template <class T>
class InSceneDefaultResourcePathBehaviourSettings : public DefaultResourcePathProvider<T>,
                                                    public ISingleBehaviourSettings {
public:
    std::string Path() const override { return DefaultResourcePathProvider<T>::Path(); }
    bool DontDestroyOnLoad() const override { return false; }
    bool CreateNewOrLoadFromResource() const override { return true; }
};

/// As DefaultSingleBehaviourSettings, but makes nothing while the program is not playing.
template <class T>
class OnPlayingSingleBehaviourSettings : public DefaultResourcePathProvider<T>, public ISingleBehaviourSettings {
public:
    std::string Path() const override { return DefaultResourcePathProvider<T>::Path(); }
    bool DontDestroyOnLoad() const override { return true; }
    bool CreateNewOrLoadFromResource() const override { return engine::Application::IsPlaying(); }
};

} // namespace JX::FromBrel::Utils
