/*
 * Hands out the source path fixed when the program is compiled.
 */
#include "support/SourceFolder.h"

namespace test {
std::string SourceFolder() {
    return GORB_SOURCE_FOLDER;
}
} // namespace test
