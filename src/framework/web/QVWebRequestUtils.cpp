#include "framework/web/QVWebRequestUtils.h"

#include <algorithm>
#include <stdexcept>

namespace QVCommon {

namespace {

struct SplitUrl {
    // Everything before the query.
    std::string_view Base;
    std::string_view Query;
    // From "#" on, kept as it was.
    std::string_view Fragment;
};

bool IsAbsolute(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
    return std::all_of(url.begin(), url.begin() + static_cast<std::ptrdiff_t>(colon), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
}

SplitUrl Split(std::string_view url) {
    SplitUrl split;
    std::string_view rest = url;
    if (IsAbsolute(url)) {
        if (const auto hash = rest.find('#'); hash != std::string_view::npos) {
            split.Fragment = rest.substr(hash);
            rest = rest.substr(0, hash);
        }
    }
    const auto question = rest.find('?');
    split.Base = rest.substr(0, question);
    if (question != std::string_view::npos) split.Query = rest.substr(question + 1);
    return split;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string QVWebRequestUtils::EscapeDataString(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~')
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

std::string QVWebRequestUtils::UnescapeQueryPart(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

std::map<std::string, std::string> QVWebRequestUtils::GetUrlParameters(std::string_view url) {
    // Split first and decode each side after, so that an escaped "&" or "=" stays inside its value.
    std::map<std::string, std::string> parameters;
    std::string_view query = Split(url).Query;
    while (!query.empty()) {
        const auto amp = query.find('&');
        const std::string_view part = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (part.empty()) continue;
        const auto equals = part.find('=');
        if (equals == std::string_view::npos)
            throw std::invalid_argument(fmt::format("The URL parameter \"{}\" has no \"=\"", part));
        std::string key = UnescapeQueryPart(part.substr(0, equals));
        if (parameters.contains(key))
            throw std::invalid_argument(fmt::format("The URL parameter \"{}\" is given twice", key));
        parameters.emplace(std::move(key), UnescapeQueryPart(part.substr(equals + 1)));
    }
    return parameters;
}

std::string QVWebRequestUtils::AddParametersToUrl(std::string_view url, const Parameters& parameters) {
    if (url.empty() || parameters.empty()) return std::string(url);
    Parameters merged = parameters;
    const SplitUrl split = Split(url);
    std::vector<std::pair<std::string, std::string>> existing;
    {
        // The address's own parameters, in the order they stand.
        std::string_view query = split.Query;
        const std::map<std::string, std::string> known = GetUrlParameters(url);
        while (!query.empty()) {
            const auto amp = query.find('&');
            const std::string_view part = query.substr(0, amp);
            query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
            if (part.empty()) continue;
            std::string key = UnescapeQueryPart(part.substr(0, part.find('=')));
            existing.emplace_back(key, known.at(key));
        }
    }
    for (auto& [key, value] : existing) {
        const bool given =
            std::ranges::any_of(parameters, [&key](const auto& parameter) { return parameter.first == key; });
        if (!given) merged.emplace_back(std::move(key), std::move(value));
    }
    std::string query;
    for (const auto& [key, value] : merged) {
        if (!query.empty()) query += '&';
        query += EscapeDataString(key);
        query += '=';
        query += key == "q" ? value : EscapeDataString(value);
    }
    return fmt::format("{}?{}{}", split.Base, query, split.Fragment);
}

std::string QVWebRequestUtils::Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': quoted += "\\\""; break;
        case '\\': quoted += "\\\\"; break;
        case '\b': quoted += "\\b"; break;
        case '\f': quoted += "\\f"; break;
        case '\n': quoted += "\\n"; break;
        case '\r': quoted += "\\r"; break;
        case '\t': quoted += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                quoted += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
            else
                quoted += c;
        }
    }
    return quoted + "\"";
}

} // namespace QVCommon
