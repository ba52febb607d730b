#pragma once
// The ordered name=value list of one hit. Rendering sorts the entries, moves the `pre` names to
// the front and the `post` names to the end, and joins them with "&".

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace analytics {

class Variables {
public:
    explicit Variables(std::string_view source = {}, std::vector<std::string> pre = {},
                       std::vector<std::string> post = {});

    std::vector<std::string> pre;
    std::vector<std::string> post;
    // Pass each value through encodeURI when rendering.
    bool URIencode = false;
    bool sort = true;

    // Sets a named value (replacing one of the same name, keeping its place).
    void set(const std::string& name, std::string value);
    std::optional<std::string> get(std::string_view name) const;
    bool has(std::string_view name) const;
    void remove(std::string_view name);
    const std::vector<std::pair<std::string, std::string>>& entries() const { return values_; }
    std::vector<std::pair<std::string, std::string>>& entries() { return values_; }

    // Reads "a=b&c=d", each value through decodeURI.
    void decode(std::string_view source);
    // Copies the named values of the others, overwriting equal names.
    void join(const Variables& other);
    template <class... Rest>
    void join(const Variables& first, const Rest&... rest) {
        join(first);
        (join(rest), ...);
    }
    std::string toString() const;

private:
    std::vector<std::pair<std::string, std::string>> values_;
};

}  // namespace analytics
