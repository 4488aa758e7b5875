/*
 * Finds a response header by linear scan, comparing lengths first so that strncasecmp stays inside
 * both strings.
 */
#include "engine/net/Http.h"

#include <strings.h>

namespace engine {

const std::string* HttpResponse::Header(std::string_view name) const {
    for (const HttpHeader& header : Headers)
        if (header.Name.size() == name.size() && strncasecmp(header.Name.data(), name.data(), name.size()) == 0)
            return &header.Value;
    return nullptr;
}

} // namespace engine
