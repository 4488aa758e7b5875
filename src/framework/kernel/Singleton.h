/*
 * Makes one T on demand and owns it in a static pointer until DestroySingleton; a later Instance
 * then makes a fresh one.
 */
#pragma once

#include <memory>

namespace JX::FromBrel::Utils {

/// A plain object made on first use and initialised. T derives from Singleton<T>.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static T& Instance() { return CreateSingleton(); }
    static bool HasInstance() { return _instance != nullptr; }

    static T& CreateSingleton() {
        if (!_instance) _instance = NewInstance();
        return *_instance;
    }

    static std::unique_ptr<T> NewInstance() {
        auto instance = std::make_unique<T>();
        // Runs before the pointer is stored, so Initialize must not call Instance, which would
        // start another creation.
        instance->Initialize();
        return instance;
    }

    static void DestroySingleton() {
        if (!_instance) return;
        // The pointer is still set here, so Uninitialize can reach the object through Instance.
        _instance->Uninitialize();
        _instance.reset();
    }

    virtual void Initialize() {}
    virtual void Uninitialize() {}

private:
    static inline std::unique_ptr<T> _instance;
};

} // namespace JX::FromBrel::Utils
