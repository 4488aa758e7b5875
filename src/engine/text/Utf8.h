#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

// Valid UTF-8 with every malformed sequence replaced by U+FFFD, so that indices agree everywhere.
std::string Sanitize(std::string_view text);

// The number of code points in valid UTF-8.
int Length(std::string_view text);

// Byte offset of every code point of valid UTF-8, followed by the text's byte length.
std::vector<int> CodePointOffsets(std::string_view text);

// Appends the UTF-8 form of one code point.
void Append(std::string& out, char32_t codePoint);

} // namespace engine::utf8
