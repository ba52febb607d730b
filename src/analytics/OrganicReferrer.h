#pragma once
// One search engine of the organic registry: its name and its keyword parameter, in lower case.

#include <string>

namespace analytics {

class OrganicReferrer {
public:
    OrganicReferrer(const std::string& engine, const std::string& keyword) {
        setEngine(engine);
        setKeyword(keyword);
    }
    const std::string& engine() const { return engine_; }
    const std::string& keyword() const { return keyword_; }
    void setEngine(const std::string& v);
    void setKeyword(const std::string& v);
    std::string toString() const { return engine_ + "?" + keyword_; }

private:
    std::string engine_;
    std::string keyword_;
};

}  // namespace analytics
