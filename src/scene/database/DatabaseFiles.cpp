/*
 * Replaces, checks, moves and deletes whole database files by path, together with the side files
 * that belong to them. Write and Copy fill an AtomicFile and commit it last, so the target changes
 * only once all bytes are there. The two checks answer through their results, while the other
 * operations throw StorageError. Callers should have closed their connections to a file before it
 * is replaced, moved or deleted.
 */
#include "scene/database/DatabaseFiles.h"

#include "engine/storage/AtomicFile.h"
#include "engine/storage/Database.h"
#include "engine/storage/StorageError.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace QV::Brel::Core::Database {

namespace {

// The side files that the database library may leave beside a database.
constexpr std::array<std::string_view, 3> SideSuffixes{"-journal", "-wal", "-shm"};

void RemoveSideFiles(const std::string& path) {
    for (std::string_view suffix : SideSuffixes) {
        std::error_code error;
        const std::string side = path + std::string(suffix);
        // remove() also returns false for a file that does not exist; only `error` tells that
        // harmless case from a real failure.
        if (!std::filesystem::remove(side, error) && error)
            throw engine::StorageError(fmt::format("{}: cannot delete: {}", side, error.message()));
    }
}

} // namespace

void DatabaseFiles::Write(const std::string& target, std::span<const std::uint8_t> bytes) {
    engine::AtomicFile file(target, 0644);
    file.Append(bytes);
    // Comes after the bytes are written, so a failed append leaves the old file and its journal
    // alone, and before the commit, so the new file never stands beside the old journal.
    RemoveSideFiles(target);
    file.Commit();
}

void DatabaseFiles::Copy(const std::string& source, const std::string& target) {
    std::ifstream in(source, std::ios::binary);
    if (!in) throw engine::StorageError(fmt::format("{}: cannot read: {}", source, std::strerror(errno)));
    engine::AtomicFile file(target, 0644);
    std::array<char, 1 << 16> buffer{};
    while (in) {
        in.read(buffer.data(), buffer.size());
        // The last read usually comes up short and sets the failure state, yet its bytes count: a
        // file of 100000 bytes arrives as 65536 and then 34464.
        const auto count = static_cast<std::size_t>(in.gcount());
        if (count > 0) file.Append({reinterpret_cast<const std::uint8_t*>(buffer.data()), count});
    }
    // The loop ends at the end of the file as well as on an error; only the latter sets bad().
    // Throwing here skips the commit and keeps the old target.
    if (in.bad()) throw engine::StorageError(fmt::format("{}: cannot read", source));
    RemoveSideFiles(target);
    file.Commit();
}

bool DatabaseFiles::LooksLikeDatabase(const std::string& path) {
    static constexpr char Header[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                        'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    std::ifstream in(path, std::ios::binary);
    // What cannot be read is left for the opening to report.
    if (!in) return true;
    char read[sizeof Header]{};
    in.read(read, sizeof read);
    // An empty file is an empty database to the library.
    if (in.gcount() == 0) return true;
    // A file shorter than the header, say 10 bytes, is refused too.
    return in.gcount() == sizeof Header && std::memcmp(read, Header, sizeof Header) == 0;
}

std::optional<std::string> DatabaseFiles::FindDamage(const std::string& path) {
    std::error_code missing;
    const bool journal = std::filesystem::exists(path + "-journal", missing);
    std::optional<engine::Database> database;
    try {
        // A leftover journal can only be played back by a connection that may write; without one,
        // the check does not need write access.
        database.emplace(path, journal ? engine::DatabaseMode::ReadWrite : engine::DatabaseMode::ReadOnly);
    } catch (const std::exception&) {
        // Kept apart from the handler below: failing to open is no finding, whereas an error
        // during the check counts as damage.
        return std::nullopt;
    }
    try {
        // The quick check reads every page and every row, but not whether each index matches its table.
        engine::Statement check = database->Prepare("PRAGMA quick_check(5)");
        std::vector<std::string> problems;
        while (check.Step())
            problems.push_back(check.Column(0).AsText());
        // A whole file yields the single row "ok"; otherwise each row describes a problem, at most
        // five of them.
        if (problems.size() == 1 && problems.front() == "ok") return std::nullopt;
        return fmt::format("{}", fmt::join(problems, "; "));
    } catch (const std::exception& error) {
        return error.what();
    }
}

std::string DatabaseFiles::MoveAside(const std::string& path) {
    std::string aside;
    // Takes the lowest free number: with "-1" and "-2" present the file becomes "-3", and earlier
    // files are kept.
    for (int n = 1;; ++n) {
        aside = fmt::format("{}.unreadable-{}", path, n);
        std::error_code error;
        // A name whose check failed does not count as free.
        if (!std::filesystem::exists(aside, error) && !error) break;
        if (n >= 1000) throw engine::StorageError(fmt::format("{}: no free name to move it aside", path));
    }
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) throw engine::StorageError(fmt::format("{}: cannot move it aside: {}", path, error.message()));
    // The side files get the new name as their prefix, because the library finds a journal by the
    // name of its database.
    for (std::string_view suffix : SideSuffixes) {
        const std::string side = path + std::string(suffix);
        if (std::filesystem::exists(side, error)) std::filesystem::rename(side, aside + std::string(suffix), error);
    }
    return aside;
}

void DatabaseFiles::Remove(const std::string& path) {
    std::error_code error;
    // A file that is already gone is no error, and its side files are still removed below.
    if (!std::filesystem::remove(path, error) && error)
        throw engine::StorageError(fmt::format("{}: cannot delete: {}", path, error.message()));
    RemoveSideFiles(path);
}

} // namespace QV::Brel::Core::Database
