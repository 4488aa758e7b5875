#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gorb::exporter {

struct ExportOptions {
    // Mounted in order, as the game mounts them; the first is the authored content.
    std::vector<std::filesystem::path> ContentFolders;
    // Receives the shipped database, its bundle version code and the scenes as the game loads them.
    std::filesystem::path OutputFolder;
};

struct ExportResult {
    // Every content error found; the export wrote nothing when there is one.
    std::vector<std::string> Errors;
    int ObjectRows = 0;
    int AreaRows = 0;
    int CharacterRows = 0;
    // The export stamp of the database, a hash of its rows, so unchanged content gives the same stamp.
    int Stamp = 0;
    std::string BundleVersionCode;
    std::vector<std::string> LocationScenes;

    bool Succeeded() const { return Errors.empty(); }
};

/// Writes the shipped game database from the content: every location scene is built and initialised outside play,
/// and its saved object tree is written as rows. Shipped items then exist only as rows, so the scenes the game
/// loads are written out without them. Building every scene and template also checks the content.
class GameExporter {
public:
    static constexpr const char* DatabaseFileName = "GorbGameDB.db";
    static constexpr const char* BundleVersionCodeFileName = "GorbGameDB.code";

    static ExportResult Run(const ExportOptions& options);
};

} // namespace gorb::exporter
