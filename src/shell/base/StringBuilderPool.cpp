/*
 * Recycles strings through one shared list: Get takes the last one kept, and Release clears it and
 * puts it back.
 */
#include "shell/base/StringBuilderPool.h"

namespace JX::Shell {

std::vector<StringBuilderPool::Builder>& StringBuilderPool::Pool() {
    static std::vector<Builder> pool = [] {
        std::vector<Builder> kept;
        kept.reserve(DefaultCapacity);
        return kept;
    }();
    return pool;
}

StringBuilderPool::Builder StringBuilderPool::Get() {
    std::vector<Builder>& pool = Pool();
    if (pool.empty()) return std::make_unique<std::string>();
    Builder builder = std::move(pool.back());
    pool.pop_back();
    return builder;
}

StringBuilderPool::Lease StringBuilderPool::Get(std::string*& builder) {
    Lease lease(Get());
    // The pointer stays valid when the lease is moved, but must not be used once the lease has
    // ended.
    builder = lease.operator->();
    return lease;
}

void StringBuilderPool::Release(Builder builder) {
    // A moved-from lease arrives here empty.
    if (!builder) return;
    builder->clear();
    std::vector<Builder>& pool = Pool();
    if (pool.size() < MaxSize) pool.push_back(std::move(builder));
}

std::size_t StringBuilderPool::CountInactive() {
    return Pool().size();
}

} // namespace JX::Shell
