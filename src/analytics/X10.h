#pragma once
// The extensible data of a hit (numbered projects of numbered keys and values) and its compact
// text form, the hit variable utme. Events use project 5: key 1 category, 2 action, 3 label,
// value 1 the value.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace analytics {

class X10 {
public:
    bool setKey(double projectId, double num, const std::optional<std::string>& value);
    bool setValue(double projectId, double num, double value);
    std::optional<std::string> getKey(double projectId, double num) const;
    std::optional<double> getValue(double projectId, double num) const;
    void clearKey(double projectId);
    void clearValue(double projectId);
    bool hasProject(double projectId) const;
    bool hasData() const { return hasData_ > 0; }

    std::string renderUrlString() const;
    // The other encoder's projects first, then this one's projects that the other lacks.
    std::string renderMergedUrlString(const X10* extObject = nullptr) const;

private:
    // A stored entry; a null key is kept but counts as absent.
    using Entry = std::optional<std::string>;
    using List = std::map<long long, Entry>;
    struct Project {
        std::optional<List> lists[2];  // keys, values
    };

    void setInternal(double projectId, int type, double num, Entry value);
    const Entry* getInternal(double projectId, int type, double num) const;
    void clearInternal(double projectId, int type);
    std::string renderProject(const Project& project) const;
    static std::string renderDataType(const List& list);
    static std::string escapeExtensibleValue(const std::string& text);

    // Projects in ascending number; a removed project stays as an empty optional.
    std::map<long long, std::optional<Project>> projectData_;
    int hasData_ = 0;
};

}  // namespace analytics
