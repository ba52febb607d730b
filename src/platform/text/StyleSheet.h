#pragma once
// A parsed style sheet for text fields: rules of the form `selector{name: value; ...}`, where the
// selector is a tag name ("a") or a class (".uiLabel"). Understood properties: color (#rrggbb),
// font-family, font-size, font-weight (bold / normal), font-style (italic / normal),
// text-decoration (underline / none), margin-left, margin-right. Others are kept but not applied.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/text/TextStyle.h"

namespace platform {

class StyleSheet {
public:
    // Adds the rules of a style-sheet text (later rules of one selector add to earlier ones).
    void parseCSS(std::string_view css);
    // The style of a selector (".name" for a class); empty when there is no such rule.
    TextStyle style(const std::string& selector) const;
    bool has(const std::string& selector) const { return rules_.count(selector) != 0; }
    // The raw properties of a selector.
    const std::map<std::string, std::string>* properties(const std::string& selector) const;

private:
    std::map<std::string, std::map<std::string, std::string>> rules_;
};

using StyleSheetRef = std::shared_ptr<const StyleSheet>;

}  // namespace platform
