#pragma once

#include <stdexcept>
#include <string>

namespace engine::services {

/// What kind of refusal a service call ended with; callers tell sign-in failures from request failures by it.
enum class ServiceErrorKind { NotInitialized, Authentication, RequestFailed };

/// Codes that callers test for.
namespace ServiceErrorCode {
inline constexpr int Unknown = 0;
inline constexpr int NetworkError = 1;
inline constexpr int Timeout = 2;
inline constexpr int NotSignedIn = 3;
inline constexpr int InvalidToken = 4;
inline constexpr int AccountAlreadyLinked = 5;
inline constexpr int InvalidArgument = 6;
} // namespace ServiceErrorCode

/// A service call that did not succeed: the backend refused it, could not be reached, or was not started.
class ServiceError : public std::runtime_error {
public:
    ServiceError(ServiceErrorKind kind, int code, const std::string& message)
        : std::runtime_error(message), _kind(kind), _code(code) {}

    ServiceErrorKind Kind() const { return _kind; }
    int Code() const { return _code; }

private:
    ServiceErrorKind _kind;
    int _code;
};

} // namespace engine::services
