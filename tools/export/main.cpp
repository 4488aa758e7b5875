// gorb-export: writes the shipped game database and the scenes the game loads from the content, and fails on any
// content error.

#include <cstdio>

#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "export/GameExporter.h"

int main(int argc, char** argv) {
    gorb::exporter::ExportOptions options;
    std::vector<std::string> folders;
    std::string output;
    CLI::App app{"Writes the shipped game database from the content, and checks the content."};
    app.add_option("--content", folders, "Content folders, mounted in order (the authored one first)")
        ->required()
        ->check(CLI::ExistingDirectory);
    // Unlike the content folders, this path is not checked for existence while the arguments are
    // parsed.
    app.add_option("--out", output, "Where the database, its bundle version code and the scenes go")->required();
    // The macro returns from main itself on bad arguments or a help request, so the export starts
    // only once both options are given and each content folder exists.
    CLI11_PARSE(app, argc, argv);
    // Keeps the order of the command line, which is the mount order.
    for (const std::string& folder : folders)
        options.ContentFolders.emplace_back(folder);
    options.OutputFolder = output;

    engine::Log::SetEcho(false, false);
    const gorb::exporter::ExportResult result = gorb::exporter::GameExporter::Run(options);
    for (const std::string& error : result.Errors)
        std::fprintf(stderr, "gorb-export: %s\n", error.c_str());
    // Content errors go to standard error with exit code 1; the summary below reaches standard
    // output only after a successful export.
    if (!result.Succeeded()) return 1;
    std::printf("gorb-export: %zu location scenes, %d objects, %d areas, %d characters, stamp %d\n",
                result.LocationScenes.size(), result.ObjectRows, result.AreaRows, result.CharacterRows, result.Stamp);
    return 0;
}
