#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace test {

/// Every error line the engine logs while it lives.
class ErrorLines {
public:
    ErrorLines() {
        _id = engine::Log::AddListener([this](const engine::LogMessage& m) {
            if (m.level == engine::LogLevel::Error) Lines.emplace_back(m.text);
        });
    }
    ~ErrorLines() { engine::Log::RemoveListener(_id); }
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;

    bool Has(std::string_view text) const {
        return std::any_of(Lines.begin(), Lines.end(), [&](const std::string& l) { return l.find(text) != l.npos; });
    }
    // The lines other than the one a scene opened on its own always logs.
    std::vector<std::string> Unexpected() const {
        std::vector<std::string> left;
        for (const std::string& line : Lines)
            if (line.find("Simulate Start") == line.npos) left.push_back(line);
        return left;
    }

    std::vector<std::string> Lines;

private:
    int _id = 0;
};

} // namespace test
