#pragma once

#include <memory>
#include <string>
#include <vector>

namespace JX::Shell {

/// One shared pool of text builders, so that texts rebuilt every frame allocate nothing. A builder is owned by one
/// holder at a time, so it cannot be released twice.
class StringBuilderPool {
public:
    using Builder = std::unique_ptr<std::string>;
    static constexpr std::size_t DefaultCapacity = 10;
    static constexpr std::size_t MaxSize = 10000;

    /// Gives its builder back to the pool when it goes.
    class Lease {
    public:
        explicit Lease(Builder builder) : _builder(std::move(builder)) {}
        Lease(Lease&&) noexcept = default;
        Lease& operator=(Lease&&) noexcept = default;
        ~Lease() { StringBuilderPool::Release(std::move(_builder)); }
        std::string& operator*() const { return *_builder; }
        std::string* operator->() const { return _builder.get(); }

    private:
        Builder _builder;
    };

    // An empty builder: a kept one, or a new one when none is kept.
    static Builder Get();
    // The same, in a lease that releases it.
    static Lease Get(std::string*& builder);
    // Clears the builder and keeps it; beyond MaxSize kept builders it is dropped. An empty handle is ignored.
    static void Release(Builder builder);
    static std::size_t CountInactive();

private:
    static std::vector<Builder>& Pool();
};

} // namespace JX::Shell
