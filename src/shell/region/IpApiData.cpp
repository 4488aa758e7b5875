/*
 * Turns a geolocation reply into a record, tolerating a missing code but not malformed text.
 */
#include "shell/region/IpApiData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace JX::Shell {

IpApiData IpApiData::CreateFromJson(std::string_view jsonString) {
    // The last argument turns parse exceptions off, so bad text yields a discarded value for the
    // check below.
    nlohmann::json reply = nlohmann::json::parse(jsonString, nullptr, false);
    if (reply.is_discarded() || !reply.is_object())
        throw std::invalid_argument("the geolocation reply is not a JSON object");
    IpApiData data;
    if (auto code = reply.find("countryCode"); code != reply.end() && code->is_string())
        data.countryCode = code->get<std::string>();
    return data;
}

} // namespace JX::Shell
