/*
 * Holds the single shared set of farm UI callbacks, built on first use.
 */
#include "farm/scene/FarmSceneLinks.h"

namespace MyGame::Farm {

FarmSceneLinks& FarmSceneLinks::Current() {
    static FarmSceneLinks links;
    return links;
}

} // namespace MyGame::Farm
