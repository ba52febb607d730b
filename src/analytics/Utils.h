#pragma once
// Shared text and number operations of the tracker: the service's cookie hash, the 31-bit random
// numbers of hits and session ids, the account check and a whitespace trim.

#include <cstdint>
#include <string>
#include <string_view>

namespace analytics {

class Utils {
public:
    // The domain hash of the service's cookie scheme; 1 for the empty text.
    static std::int32_t generateHash(std::string_view input);
    // round(random * 2147483647): 0 to 2147483647.
    static std::int32_t generate32bitRandom();
    // "UA-" digits "-" digits (either run may be empty).
    static bool validateAccount(std::string_view account);
    // Trims blanks, tabs, CR and LF at both ends, or removes them everywhere.
    static std::string trim(std::string_view raw, bool everything = false);

    // A uniform number in [0, 1) from the runtime's random source.
    static double random();
};

}  // namespace analytics
