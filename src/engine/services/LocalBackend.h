#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine::services {

/// One recorded analytics event as the backend keeps it.
struct StoredEvent {
    std::string PlayerId;
    std::string Name;
    std::string ParametersJson;
    std::int64_t Time = 0;
};

/// The backend's own store: players, their linked provider accounts, open sessions (by the hash of their token only),
/// per-player keys, analytics events and the remote settings, in one SQLite file outside any save folder. Several
/// data folders that share the file act as several devices of one backend. Failures throw DatabaseError.
class LocalBackend {
public:
    explicit LocalBackend(std::string path);
    ~LocalBackend();

    const std::string& Path() const;

    std::string CreatePlayer();
    void DeletePlayer(const std::string& playerId);

    // A provider account (provider name, the account's own id) belongs to at most one player.
    std::optional<std::string> FindPlayerByAccount(const std::string& provider, const std::string& account);
    void LinkAccount(const std::string& playerId, const std::string& provider, const std::string& account);

    // A new session for the player; the token is returned once and only its hash is kept.
    std::string OpenSession(const std::string& playerId);
    std::optional<std::string> PlayerOfSession(const std::string& token);
    void CloseSession(const std::string& token);

    // Values are JSON texts.
    void SaveKeys(const std::string& playerId, const std::map<std::string, std::string>& values);
    std::map<std::string, std::string> LoadKeys(const std::string& playerId, const std::set<std::string>& keys);
    std::map<std::string, std::string> LoadAllKeys(const std::string& playerId);
    void DeleteAllKeys(const std::string& playerId);

    void RecordEvent(const StoredEvent& event);
    std::vector<StoredEvent> Events();

    // The remote settings every player gets; values are JSON texts.
    std::map<std::string, std::string> Settings();
    void SetSetting(const std::string& key, const std::string& jsonValue);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine::services
