#pragma once
// A four-part version number, parts limited to 15, 15, 255 and 65535 (4, 4, 8 and 16 bits), with
// a text form and a packed 32-bit form.

#include <cstdint>
#include <string>
#include <string_view>

namespace analytics {

class Version {
public:
    // A lone major above 15 is taken as a packed number.
    explicit Version(std::uint32_t major = 0, std::uint32_t minor = 0, std::uint32_t build = 0,
                     std::uint32_t revision = 0);

    std::uint32_t major() const { return major_; }
    std::uint32_t minor() const { return minor_; }
    std::uint32_t build() const { return build_; }
    std::uint32_t revision() const { return revision_; }
    void setMajor(std::uint32_t v);
    void setMinor(std::uint32_t v);
    void setBuild(std::uint32_t v);
    void setRevision(std::uint32_t v);

    // The number of significant fields (1 to 4).
    int getFields() const;
    // The first `fields` parts joined by "."; a count outside 1..4 uses getFields().
    std::string toString(int fields = 0) const;
    std::uint32_t valueOf() const;
    bool equals(const Version& other) const;

    static Version fromString(std::string_view text = "", std::string_view separator = ".");
    static Version fromNumber(double value = 0);

private:
    std::uint32_t major_ = 0;
    std::uint32_t minor_ = 0;
    std::uint32_t build_ = 0;
    std::uint32_t revision_ = 0;
};

}  // namespace analytics
