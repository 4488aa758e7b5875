// gorb-sound RECIPE.json OUT.wav: renders one sound recipe into a WAV file.
#include <exception>
#include <fmt/format.h>

#include "sound/Recipe.h"
#include "sound/Renderer.h"
#include "sound/WavWriter.h"

// Exits with 2 for a wrong argument count, 1 when loading, rendering or writing throws a caught
// exception, and 0 once the WAV is in place.
int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: gorb-sound RECIPE.json OUT.wav\n");
        return 2;
    }
    std::string recipePath = argv[1];
    try {
        sound::Recipe recipe = sound::LoadRecipe(recipePath);
        // Rendering finishes before WriteWav opens its output, so a failed render leaves OUT.wav
        // untouched.
        sound::WriteWav(sound::Render(recipe), argv[2]);
    } catch (const sound::RecipeError& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", recipePath, error.what());
        return 1;
    }
    return 0;
}
