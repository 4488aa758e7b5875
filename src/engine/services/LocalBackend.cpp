/*
 * Plays the server side on one SQLite file: players, provider accounts, sessions, cloud keys,
 * events and settings. Ids and tokens come from libsodium's random generator, and sessions are
 * stored and looked up by the token's hash. Changes that span several rows run in a transaction,
 * while single statements stand alone. The methods do not check who is signed in; the calling
 * services do that.
 */
#include "engine/services/LocalBackend.h"

#include <array>

#include <sodium.h>

#include "engine/storage/Database.h"
#include "engine/storage/Transaction.h"

namespace engine::services {
namespace {

// Runs at every opening; IF NOT EXISTS leaves an existing file's data alone. The paired primary
// keys allow one player per provider account and one value per player and key.
constexpr std::string_view Schema = R"(
CREATE TABLE IF NOT EXISTS Players (Id TEXT PRIMARY KEY, Created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS Accounts (Provider TEXT NOT NULL, Account TEXT NOT NULL, PlayerId TEXT NOT NULL,
    PRIMARY KEY (Provider, Account));
CREATE TABLE IF NOT EXISTS Sessions (TokenHash TEXT PRIMARY KEY, PlayerId TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS Keys (PlayerId TEXT NOT NULL, Key TEXT NOT NULL, Value TEXT NOT NULL,
    PRIMARY KEY (PlayerId, Key));
CREATE TABLE IF NOT EXISTS Events (Id INTEGER PRIMARY KEY AUTOINCREMENT, PlayerId TEXT NOT NULL, Name TEXT NOT NULL,
    Parameters TEXT NOT NULL, Time INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS Settings (Key TEXT PRIMARY KEY, Value TEXT NOT NULL);
)";

// Two digits per byte plus the terminator that sodium writes: 12 bytes need 25 characters, and
// dropping the terminator leaves 24.
std::string Hex(const unsigned char* bytes, size_t size) {
    std::string out(size * 2 + 1, '\0');
    sodium_bin2hex(out.data(), out.size(), bytes, size);
    out.pop_back();
    return out;
}

// The count must not exceed the buffer's 32 bytes. Asking for 12 gives 24 hex characters, and 32
// gives 64.
std::string RandomHex(size_t bytes) {
    std::array<unsigned char, 32> buffer{};
    randombytes_buf(buffer.data(), bytes);
    return Hex(buffer.data(), bytes);
}

// Unkeyed, so the same token gives the same hash in every run; sessions could not be found again
// otherwise.
std::string HashToken(const std::string& token) {
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return Hex(digest.data(), digest.size());
}

} // namespace

// Keeps the database types out of the header. The tables exist as soon as construction succeeds.
struct LocalBackend::Impl {
    explicit Impl(std::string path) : database(std::move(path), DatabaseMode::ReadWriteCreate) {
        database.ExecuteScript(Schema);
    }
    Database database;
};

LocalBackend::LocalBackend(std::string path) {
    // Must come before any random or hash call. A result of 1 means already initialised, which is
    // why only a negative one is an error.
    if (sodium_init() < 0) throw std::runtime_error("the encryption library cannot start");
    _impl = std::make_unique<Impl>(std::move(path));
}

// Defined here because the unique pointer needs the complete Impl type to delete it.
LocalBackend::~LocalBackend() = default;

const std::string& LocalBackend::Path() const {
    return _impl->database.Path();
}

std::string LocalBackend::CreatePlayer() {
    std::string id = RandomHex(12);
    _impl->database.Execute("INSERT INTO Players (Id, Created) VALUES (?, strftime('%s','now'))", {id});
    return id;
}

// All of the player's rows go in one transaction, so an error midway does not commit a player with
// only some of them removed.
void LocalBackend::DeletePlayer(const std::string& playerId) {
    Transaction transaction(_impl->database);
    // Table names cannot be bound as parameters, so they are joined into the text; they come from
    // this fixed list alone, while the id is bound.
    for (std::string_view table : {"Accounts", "Sessions", "Keys"})
        _impl->database.Execute("DELETE FROM " + std::string(table) + " WHERE PlayerId = ?", {playerId});
    _impl->database.Execute("DELETE FROM Players WHERE Id = ?", {playerId});
    transaction.Commit();
}

std::optional<std::string> LocalBackend::FindPlayerByAccount(const std::string& provider, const std::string& account) {
    Statement query =
        _impl->database.Query("SELECT PlayerId FROM Accounts WHERE Provider = ? AND Account = ?", {provider, account});
    if (!query.Step()) return std::nullopt;
    return query.Column(0).AsText();
}

// A plain INSERT, so a pair that is already linked breaks the primary key instead of moving to
// another player. Callers look the account up first.
void LocalBackend::LinkAccount(const std::string& playerId, const std::string& provider, const std::string& account) {
    _impl->database.Execute("INSERT INTO Accounts (Provider, Account, PlayerId) VALUES (?, ?, ?)",
                            {provider, account, playerId});
}

// The plain token exists only in the returned string and cannot be read back from the table. Each
// call adds a row, so a player can hold several sessions at once.
std::string LocalBackend::OpenSession(const std::string& playerId) {
    std::string token = RandomHex(32);
    _impl->database.Execute("INSERT INTO Sessions (TokenHash, PlayerId) VALUES (?, ?)", {HashToken(token), playerId});
    return token;
}

std::optional<std::string> LocalBackend::PlayerOfSession(const std::string& token) {
    Statement query = _impl->database.Query("SELECT PlayerId FROM Sessions WHERE TokenHash = ?", {HashToken(token)});
    if (!query.Step()) return std::nullopt;
    return query.Column(0).AsText();
}

// An unknown token matches no row, and the call then changes nothing.
void LocalBackend::CloseSession(const std::string& token) {
    _impl->database.Execute("DELETE FROM Sessions WHERE TokenHash = ?", {HashToken(token)});
}

// Existing keys are overwritten and keys not in the map stay untouched. The transaction makes the
// values appear together.
void LocalBackend::SaveKeys(const std::string& playerId, const std::map<std::string, std::string>& values) {
    Transaction transaction(_impl->database);
    for (const auto& [key, value] : values)
        _impl->database.Execute("INSERT OR REPLACE INTO Keys (PlayerId, Key, Value) VALUES (?, ?, ?)",
                                {playerId, key, value});
    transaction.Commit();
}

// Asks for one key at a time with a single prepared statement. If a and b are requested and only a
// is stored, the result holds just a; an empty set gives an empty map.
std::map<std::string, std::string> LocalBackend::LoadKeys(const std::string& playerId,
                                                          const std::set<std::string>& keys) {
    std::map<std::string, std::string> out;
    Statement query = _impl->database.Prepare("SELECT Value FROM Keys WHERE PlayerId = ? AND Key = ?");
    for (const std::string& key : keys) {
        // A statement that has been stepped must be reset before new values can be bound.
        query.Reset();
        query.Bind({playerId, key});
        if (query.Step()) out.emplace(key, query.Column(0).AsText());
    }
    return out;
}

std::map<std::string, std::string> LocalBackend::LoadAllKeys(const std::string& playerId) {
    std::map<std::string, std::string> out;
    Statement query = _impl->database.Query("SELECT Key, Value FROM Keys WHERE PlayerId = ?", {playerId});
    while (query.Step())
        out.emplace(query.Column(0).AsText(), query.Column(1).AsText());
    return out;
}

void LocalBackend::DeleteAllKeys(const std::string& playerId) {
    _impl->database.Execute("DELETE FROM Keys WHERE PlayerId = ?", {playerId});
}

void LocalBackend::RecordEvent(const StoredEvent& event) {
    _impl->database.Execute("INSERT INTO Events (PlayerId, Name, Parameters, Time) VALUES (?, ?, ?, ?)",
                            {event.PlayerId, event.Name, event.ParametersJson, event.Time});
}

// Ordered by the growing id, which is the order of recording; times are whole seconds and can be
// equal.
std::vector<StoredEvent> LocalBackend::Events() {
    std::vector<StoredEvent> out;
    Statement query = _impl->database.Query("SELECT PlayerId, Name, Parameters, Time FROM Events ORDER BY Id");
    while (query.Step())
        out.push_back(
            {query.Column(0).AsText(), query.Column(1).AsText(), query.Column(2).AsText(), query.Column(3).AsInt64()});
    return out;
}

std::map<std::string, std::string> LocalBackend::Settings() {
    std::map<std::string, std::string> out;
    Statement query = _impl->database.Query("SELECT Key, Value FROM Settings");
    while (query.Step())
        out.emplace(query.Column(0).AsText(), query.Column(1).AsText());
    return out;
}

// Inserts the key or replaces its value. The text is stored as given, without checking that it is
// JSON.
void LocalBackend::SetSetting(const std::string& key, const std::string& jsonValue) {
    _impl->database.Execute("INSERT OR REPLACE INTO Settings (Key, Value) VALUES (?, ?)", {key, jsonValue});
}

} // namespace engine::services
