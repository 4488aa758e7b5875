#pragma once

namespace engine {

// Registers the audio asset kinds: clips from the rendered WAVs of sound recipes ("sound/ui/tap" is
// sound/ui/tap.wav in a mounted folder) and mixers from JSON ("audio/Mixer"). Broken files are content errors that
// name the file.
void InstallAudioAssets();

} // namespace engine
