#include "engine/audio/AudioAssets.h"

#include <fmt/format.h>

#include "engine/assets/Content.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Errors.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Registry.h"

namespace engine {

namespace {

std::shared_ptr<Resource> LoadClip(std::string_view path) {
    std::string source = Content::DisplayName(path, "wav");
    std::optional<std::filesystem::path> file = Content::Find(path, "wav");
    if (!file) throw ContentError(fmt::format("There is no wav resource \"{}\"", path));
    // Music runs to megabytes: its samples stay in the file until they are played.
    try {
        return std::make_shared<AudioClip>(AudioClip::MapWav(*file, std::string(path)));
    } catch (const std::runtime_error& error) {
        throw ContentError(fmt::format("{}: {}", source, error.what()));
    }
}

std::shared_ptr<Resource> LoadMixer(std::string_view path) {
    std::string source = Content::DisplayName(path, "json");
    auto mixer = std::make_shared<AudioMixer>();
    std::unique_ptr<Reader> reader = Json::OpenReader(Json::Parse(Content::ReadText(path, "json"), source), source);
    const TypeInfo& type = Registry::Of<AudioMixer>();
    type.ReadFields(*reader, type.FromObject(mixer.get()));
    // A broken group tree is found now, with the file's name, and not when the first sound plays.
    try {
        mixer->Groups();
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{}: {}", source, error.what()));
    }
    return mixer;
}

} // namespace

void InstallAudioAssets() {
    Resources::RegisterLoader(typeid(AudioClip), "wav", &LoadClip);
    Resources::RegisterLoader(typeid(AudioMixer), "json", &LoadMixer);
}

} // namespace engine
