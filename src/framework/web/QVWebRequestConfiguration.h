#pragma once

#include <map>
#include <string>
#include <vector>

namespace QVCommon {

/// One part of a multipart form body.
struct MultipartFormSection {
    std::string Name;
    std::string Data;
    // Empty for a plain field.
    std::string FileName;
    std::string ContentType;
};

/// What to fetch and how; `CustomData` comes back unchanged in the response.
struct QVWebRequestConfiguration {
    std::string Url;
    std::map<std::string, std::string> Headers;
    std::string RequestType;
    std::string CustomData;
    bool AutoStart = true;

    virtual ~QVWebRequestConfiguration() = default;
};

struct QVWebRequestGetRequestConfiguration : QVWebRequestConfiguration {
    explicit QVWebRequestGetRequestConfiguration(std::string url, std::map<std::string, std::string> headers = {}) {
        Url = std::move(url);
        Headers = std::move(headers);
        RequestType = "GET";
    }
};

struct QVWebRequestPostRequestConfiguration : QVWebRequestConfiguration {
    std::string RequestBody;
    std::vector<MultipartFormSection> FormData;
    std::string ContentType;

    QVWebRequestPostRequestConfiguration(std::string url, std::string requestBody, std::string contentType)
        : QVWebRequestPostRequestConfiguration(std::move(url), {}, std::move(requestBody), std::move(contentType)) {}
    QVWebRequestPostRequestConfiguration(std::string url, std::map<std::string, std::string> headers,
                                         std::string requestBody, std::string contentType)
        : RequestBody(std::move(requestBody)), ContentType(std::move(contentType)) {
        Url = std::move(url);
        Headers = std::move(headers);
        RequestType = "POST";
    }
    QVWebRequestPostRequestConfiguration(std::string url, std::map<std::string, std::string> headers,
                                         std::vector<MultipartFormSection> formData)
        : FormData(std::move(formData)) {
        Url = std::move(url);
        Headers = std::move(headers);
        RequestType = "POST";
    }
};

} // namespace QVCommon
