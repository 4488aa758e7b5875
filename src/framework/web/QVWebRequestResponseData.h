#pragma once

#include "engine/net/Http.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace QVCommon {

/// What a finished request reports, once.
struct QVWebRequestResponseData {
    std::int64_t ResponseCode = 0;
    // As configured.
    std::string RequestUrl;
    bool HasError = false;
    std::string ErrorMessage;
    std::map<std::string, std::string> ResponseHeaders;
    std::string UriData;
    std::string TextData;
    std::vector<std::byte> BinaryData;
    // The engine's answer that the transfer gave; none when nothing was sent.
    std::shared_ptr<const engine::HttpResponse> WebRequest;
    // The configuration's, handed back unchanged.
    std::string CustomData;
};

} // namespace QVCommon
