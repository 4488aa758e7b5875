#pragma once

#include <string>
#include <string_view>

namespace JX::Shell {

/// The one member of a geolocation service's reply that the game reads.
struct IpApiData {
    std::string countryCode;

    // Other members are ignored, and a reply without the member gives an empty code; text that is not a JSON object
    // throws std::invalid_argument.
    static IpApiData CreateFromJson(std::string_view jsonString);
};

} // namespace JX::Shell
