#pragma once

namespace engine {

/// How the device reaches the internet, as the game asks before going online.
enum class Reachability { NotReachable, ViaCarrier, ViaLocalArea };

/// The value the game reads; tests and the QA console set it. The device is taken as reachable.
class NetworkReachability {
public:
    static Reachability Current() { return _current; }
    static void Set(Reachability value) { _current = value; }

private:
    static inline Reachability _current = Reachability::ViaLocalArea;
};

} // namespace engine
