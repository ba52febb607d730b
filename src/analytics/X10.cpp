/*
 * Stores a hit's extensible data as numbered projects, each holding an optional list of keys and
 * an optional list of values, and renders it as compact text. Set calls create the project and its
 * list on demand. Clear calls drop a list and, once both lists are gone, empty the project's slot.
 * Rendering walks projects and entries in ascending number, escapes four syntax characters and
 * writes an index only where the numbering skips.
 */
#include "analytics/X10.h"

#include <cmath>

#include "platform/value/Value.h"

namespace analytics {

namespace {
constexpr int kKeys = 0;
constexpr int kValues = 1;
// A type letter is written before a list only when the list before it is absent.
constexpr const char* kTypeNames[] = {"k", "v"};
// The first index of a list; an entry at 1 never needs an index prefix.
constexpr long long kMinimum = 1;

// Truncates toward zero, so 2.7 and 2 address the same slot.
long long index(double n) {
    return static_cast<long long>(n);
}
}  // namespace

bool X10::hasProject(double projectId) const {
    auto it = projectData_.find(index(projectId));
    return it != projectData_.end() && it->second.has_value();
}

void X10::setInternal(double projectId, int type, double num, Entry value) {
    auto& project = projectData_[index(projectId)];
    // A cleared project stays in the map as an empty optional, and emplace revives it here.
    if (!project) project.emplace();
    auto& list = project->lists[type];
    if (!list) list.emplace();
    (*list)[index(num)] = std::move(value);
    ++hasData_;
}

bool X10::setKey(double projectId, double num, const std::optional<std::string>& value) {
    setInternal(projectId, kKeys, num, value);
    return true;
}

bool X10::setValue(double projectId, double num, double value) {
    // NaN, fractional values and positive infinity are refused with false and nothing is stored.
    // An accepted value is kept in its text form.
    if (std::isnan(value) || value != std::round(value) || value == INFINITY) return false;
    setInternal(projectId, kValues, num, platform::numberToString(value));
    return true;
}

const X10::Entry* X10::getInternal(double projectId, int type, double num) const {
    // A missing project, list or entry, or a null key, all yield nullptr.
    if (!hasProject(projectId)) return nullptr;
    const auto& list = projectData_.at(index(projectId))->lists[type];
    if (!list) return nullptr;
    auto it = list->find(index(num));
    if (it == list->end() || !it->second) return nullptr;
    return &it->second;
}

std::optional<std::string> X10::getKey(double projectId, double num) const {
    const Entry* e = getInternal(projectId, kKeys, num);
    return e ? *e : std::nullopt;
}

std::optional<double> X10::getValue(double projectId, double num) const {
    const Entry* e = getInternal(projectId, kValues, num);
    if (!e) return std::nullopt;
    return platform::stringToNumber(**e);
}

void X10::clearInternal(double projectId, int type) {
    if (!hasProject(projectId)) return;
    auto& project = projectData_[index(projectId)];
    // Clearing an absent list does nothing. The project slot is emptied only when neither list
    // remains, and its map entry stays.
    if (!project->lists[type]) return;
    project->lists[type].reset();
    if (project->lists[kKeys] || project->lists[kValues]) return;
    project.reset();
    --hasData_;
}

void X10::clearKey(double projectId) {
    clearInternal(projectId, kKeys);
}
void X10::clearValue(double projectId) {
    clearInternal(projectId, kValues);
}

// Each of ' ) * ! becomes a quote followed by a digit, so "a*b" is written as "a'2b". Text
// therefore cannot end a list or separate entries.
std::string X10::escapeExtensibleValue(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\'':
                out += "'0";
                break;
            case ')':
                out += "'1";
                break;
            case '*':
                out += "'2";
                break;
            case '!':
                out += "'3";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string X10::renderDataType(const List& list) {
    std::string out = "(";
    bool first = true;
    for (const auto& [i, entry] : list) {
        // Null keys are skipped.
        if (!entry) continue;
        std::string prefix;
        // An entry gets an "index!" prefix when it is not at 1 and its predecessor is absent. For
        // example, keys at 1, 2 and 5 render as "(a*b*5!c)".
        if (i != kMinimum) {
            auto before = list.find(i - 1);
            const bool previousPresent = before != list.end() && before->second.has_value();
            if (!previousPresent) prefix = std::to_string(i) + "!";
        }
        if (!first) out += '*';
        first = false;
        out += prefix + escapeExtensibleValue(*entry);
    }
    return out + ")";
}

std::string X10::renderProject(const Project& project) const {
    std::string out;
    bool needName = false;
    // Keys come before values. A project with only values renders as "v(...)", and one with both
    // renders as "(...)(...)".
    for (int type : {kKeys, kValues}) {
        if (project.lists[type]) {
            if (needName) out += kTypeNames[type];
            out += renderDataType(*project.lists[type]);
            needName = false;
        } else {
            needName = true;
        }
    }
    return out;
}

std::string X10::renderUrlString() const {
    std::string out;
    for (const auto& [id, project] : projectData_)
        if (project) out += std::to_string(id) + renderProject(*project);
    return out;
}

std::string X10::renderMergedUrlString(const X10* extObject) const {
    // The other encoder's projects are rendered first and win; this one adds only project numbers
    // the other lacks.
    if (!extObject) return renderUrlString();
    std::string out = extObject->renderUrlString();
    for (const auto& [id, project] : projectData_)
        if (project && !extObject->hasProject(static_cast<double>(id)))
            out += std::to_string(id) + renderProject(*project);
    return out;
}

}  // namespace analytics
