#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {

/// Thrown inside a coroutine whose wait was cancelled; a task that ends with it reports Canceled.
class TaskCanceled : public std::runtime_error {
public:
    TaskCanceled() : std::runtime_error("The task was canceled") {}
};

/// A race against a time-out was lost by the operation.
class TimeoutError : public std::runtime_error {
public:
    TimeoutError() : std::runtime_error("The task timed out.") {}
};

namespace detail {
struct WaitNode;
struct CancellationState {
    bool canceled = false;
    // Waits woken when the source cancels; a wait that ended meanwhile has expired.
    std::vector<std::weak_ptr<WaitNode>> waiters;
};
} // namespace detail

/// What a coroutine or a wait checks for cancellation. An empty token never cancels.
class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCanceled() const { return _state && _state->canceled; }

private:
    friend class CancellationSource;
    friend struct detail::WaitNode;
    friend struct CancellationAccess;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> _state;
};

/// Cancels every wait that holds one of its tokens: each throws TaskCanceled in its coroutine.
class CancellationSource {
public:
    CancellationSource() : _state(std::make_shared<detail::CancellationState>()) {}
    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCanceled() const { return _state->canceled; }
    void Cancel();

private:
    std::shared_ptr<detail::CancellationState> _state;
};

struct CancellationAccess {
    static const std::shared_ptr<detail::CancellationState>& State(const CancellationToken& token) {
        return token._state;
    }
};

} // namespace engine
