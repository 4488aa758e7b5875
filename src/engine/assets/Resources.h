#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Object.h"
#include "engine/reflect/Type.h"

namespace engine {

/// A loaded asset: a table, a template, a picture, a sound. Shared while something holds it.
class Resource : public Object {
public:
    const std::string& ResourcePath() const { return _resourcePath; }
    std::string DebugName() const override { return _resourcePath; }

private:
    friend struct ResourceAccess;
    std::string _resourcePath;
};

/// A data asset: a table of tuning values read from content/tables as JSON, by type name or path.
class DataAsset : public Resource {
public:
    static void Describe(Type<DataAsset>& type);
    // Runs after the fields were read; a place for checks and derived values.
    virtual void OnLoaded() {}
};

namespace Resources {
using Loader = std::function<std::shared_ptr<Resource>(std::string_view resourcePath)>;
// An asset kind: how a resource path of files with `extension` becomes an asset of C++ type `type`.
void RegisterLoader(std::type_index type, std::string extension, Loader loader);
std::shared_ptr<Resource> LoadAs(std::type_index type, std::string_view resourcePath);
// Throws ContentError naming the resource when it is missing or broken. The same path gives the same asset while
// something holds it.
template <class T>
std::shared_ptr<T> Load(std::string_view resourcePath) {
    return std::dynamic_pointer_cast<T>(LoadAs(std::type_index(typeid(T)), resourcePath));
}
// Null when there is no such resource; a broken one still throws.
template <class T>
std::shared_ptr<T> TryLoad(std::string_view resourcePath);
bool Exists(std::type_index type, std::string_view resourcePath);
// Forgets assets that nothing holds any more.
void UnloadUnused();
} // namespace Resources

struct ResourceAccess {
    static void SetPath(Resource& resource, std::string path) { resource._resourcePath = std::move(path); }
};

template <class T>
std::shared_ptr<T> Resources::TryLoad(std::string_view resourcePath) {
    if (!Exists(std::type_index(typeid(T)), resourcePath)) return nullptr;
    return Load<T>(resourcePath);
}

/// A field that names an asset by resource path; content writes the path, the asset is loaded with the field.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::shared_ptr<T> value) : _value(std::move(value)) {}

    T* Get() const { return _value.get(); }
    T& operator*() const {
        if (!_value) detail::ThrowNullReference(typeid(T));
        return *_value;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return _value != nullptr; }
    const std::shared_ptr<T>& Shared() const { return _value; }
    std::string Path() const { return _value ? _value->ResourcePath() : std::string(); }
    friend bool operator==(const Asset& a, const Asset& b) { return a._value == b._value; }

private:
    std::shared_ptr<T> _value;
};

template <class T>
struct Codec<Asset<T>> {
    static void Write(Writer& w, const Asset<T>& v) {
        if (v)
            w.String(v.Path());
        else
            w.Null();
    }
    static void Read(Reader& r, Asset<T>& v) {
        if (r.Kind() == ArchiveKind::Null) {
            r.ReadNull();
            v = {};
            return;
        }
        std::string path = r.ReadString();
        try {
            v = Resources::Load<T>(path);
        } catch (const ContentError& error) {
            r.Fail(error.what());
        }
    }
};

} // namespace engine
