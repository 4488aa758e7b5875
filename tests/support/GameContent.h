#pragma once
#include <initializer_list>
#include <string>

namespace test {

/// What the build rendered from the content's recipes (the sounds), which lies beside the test program.
std::string RenderedContent();

// Mounts the shipped content and then each folder of `fixtures` (below the source folder) in place of whatever was
// mounted, and installs the content's loaders.
void MountShippedContent(std::initializer_list<std::string> fixtures = {});

// Mounts the shipped content, what the build rendered of it and then each folder of `fixtures` (below the source
// folder) in place of whatever was mounted, and installs the content's loaders and its sounds.
void MountGameContent(std::initializer_list<std::string> fixtures = {});

} // namespace test
