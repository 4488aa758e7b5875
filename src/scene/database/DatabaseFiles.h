#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace QV::Brel::Core::Database {

/// Whole database files: copied and replaced so that a failure leaves the old file as it was.
struct DatabaseFiles {
    /// Replaces `target` by the bytes: they go to a temporary file that is renamed over it. The new file is writable
    /// whatever the source's mode, and a journal left beside the old file is dropped first, since it would otherwise
    /// be played into the new one. Throws StorageError.
    static void Write(const std::string& target, std::span<const std::uint8_t> bytes);
    /// Write with the whole content of `source`.
    static void Copy(const std::string& source, const std::string& target);
    /// False for a file that has content but is no database: its header is not the database header.
    static bool LooksLikeDatabase(const std::string& path);
    /// What the database library finds wrong with the file's structure, or nothing when it is whole or does not open
    /// (which the opening reports). Only a journal left by a process that died in a transaction is written: it is
    /// played back first, as any opening would.
    static std::optional<std::string> FindDamage(const std::string& path);
    /// Renames the file, with its journal, to a free name beside it and returns that name; throws StorageError.
    static std::string MoveAside(const std::string& path);
    /// Deletes the file and what the database library keeps beside it; throws StorageError.
    static void Remove(const std::string& path);
};

} // namespace QV::Brel::Core::Database
