#pragma once
#include <string>

namespace test {
/// The project's source folder, for tests that read the shipped content.
std::string SourceFolder();
} // namespace test
