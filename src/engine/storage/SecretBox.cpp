#include "engine/storage/SecretBox.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <sodium.h>
#include <stdexcept>

namespace engine {

namespace {

// Layout: magic and version (4 bytes), salt, nonce, then cipher text with its tag. The magic and the salt are
// authenticated along with the text.
constexpr std::array<std::uint8_t, 4> Magic = {'S', 'B', 'X', 1};
constexpr std::size_t SaltSize = crypto_pwhash_SALTBYTES;
constexpr std::size_t NonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t KeySize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr std::size_t TagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr std::size_t HeaderSize = Magic.size() + SaltSize;

// Argon2id with 64 MiB and 4 passes: about 120 ms on the machines the game targets, and light enough on memory.
constexpr unsigned long long OpsLimit = 4;
constexpr std::size_t MemLimit = std::size_t(64) << 20;

using SaltBytes = std::array<std::uint8_t, SaltSize>;
using KeyBytes = std::array<std::uint8_t, KeySize>;
using Digest = std::array<std::uint8_t, crypto_generichash_BYTES>;

struct CachedKey {
    Digest Password;
    SaltBytes Salt;
    KeyBytes Key;
};

// Keys derived in this process, the most recently used last; only a digest of each password is kept.
std::vector<CachedKey>& Cache() {
    static std::vector<CachedKey> cache;
    return cache;
}

void Initialise() {
    if (sodium_init() < 0) throw std::runtime_error("the encryption library cannot start");
}

Digest DigestOf(const std::string& password) {
    Digest digest;
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(password.data()),
                       password.size(), nullptr, 0);
    return digest;
}

const CachedKey& KeyFor(const std::string& password, const SaltBytes& salt) {
    const Digest digest = DigestOf(password);
    auto& cache = Cache();
    const auto found = std::find_if(cache.begin(), cache.end(), [&](const CachedKey& entry) {
        return sodium_memcmp(entry.Password.data(), digest.data(), digest.size()) == 0 && entry.Salt == salt;
    });
    if (found != cache.end()) {
        std::rotate(found, found + 1, cache.end());
        return cache.back();
    }
    // Bounded, since a damaged file brings a salt of its own.
    if (cache.size() >= 8) cache.erase(cache.begin());
    CachedKey entry{digest, salt, {}};
    if (crypto_pwhash(entry.Key.data(), entry.Key.size(), password.data(), password.size(), salt.data(), OpsLimit,
                      MemLimit, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("not enough memory to derive the encryption key");
    cache.push_back(entry);
    return cache.back();
}

// Sealing reuses the key last used with this password (opening a file derives it anyway), or makes a new salt.
const CachedKey& SealingKeyFor(const std::string& password) {
    const Digest digest = DigestOf(password);
    const auto& cache = Cache();
    for (auto entry = cache.rbegin(); entry != cache.rend(); ++entry)
        if (sodium_memcmp(entry->Password.data(), digest.data(), digest.size()) == 0) {
            const SaltBytes salt = entry->Salt;
            return KeyFor(password, salt);
        }
    SaltBytes salt;
    randombytes_buf(salt.data(), salt.size());
    return KeyFor(password, salt);
}

} // namespace

const std::size_t SecretBox::Overhead = HeaderSize + NonceSize + TagSize;

SecretBox::SecretBox(std::string password) : _password(std::move(password)) {
    Initialise();
}

std::vector<std::uint8_t> SecretBox::Seal(std::span<const std::uint8_t> plain) const {
    const CachedKey& key = SealingKeyFor(_password);
    std::vector<std::uint8_t> sealed(Overhead + plain.size());
    std::copy(Magic.begin(), Magic.end(), sealed.begin());
    std::copy(key.Salt.begin(), key.Salt.end(), sealed.begin() + Magic.size());
    std::uint8_t* nonce = sealed.data() + HeaderSize;
    randombytes_buf(nonce, NonceSize);
    unsigned long long length = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + NonceSize, &length, plain.data(), plain.size(), sealed.data(),
                                               HeaderSize, nullptr, nonce, key.Key.data());
    return sealed;
}

std::vector<std::uint8_t> SecretBox::Seal(std::string_view plain) const {
    return Seal(std::span(reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size()));
}

std::optional<std::vector<std::uint8_t>> SecretBox::Open(std::span<const std::uint8_t> sealed) const {
    if (sealed.size() < Overhead || !std::equal(Magic.begin(), Magic.end(), sealed.begin())) return std::nullopt;
    SaltBytes salt;
    std::copy_n(sealed.begin() + Magic.size(), SaltSize, salt.begin());
    const CachedKey& key = KeyFor(_password, salt);
    const std::uint8_t* nonce = sealed.data() + HeaderSize;
    std::vector<std::uint8_t> plain(sealed.size() - Overhead);
    unsigned long long length = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(plain.data(), &length, nullptr, nonce + NonceSize,
                                                   sealed.size() - HeaderSize - NonceSize, sealed.data(), HeaderSize,
                                                   nonce, key.Key.data()) != 0)
        return std::nullopt;
    plain.resize(length);
    return plain;
}

} // namespace engine
