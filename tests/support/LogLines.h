#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace test {

/// Every line the engine logs while it lives, whatever its level.
class LogLines {
public:
    LogLines() {
        _id = engine::Log::AddListener([this](const engine::LogMessage& m) { Lines.emplace_back(m.text); });
    }
    ~LogLines() { engine::Log::RemoveListener(_id); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // How many lines hold `text`.
    int Count(std::string_view text) const {
        return static_cast<int>(
            std::count_if(Lines.begin(), Lines.end(), [&](const std::string& l) { return l.find(text) != l.npos; }));
    }
    bool Has(std::string_view text) const { return Count(text) > 0; }

    std::vector<std::string> Lines;

private:
    int _id = 0;
};

} // namespace test
