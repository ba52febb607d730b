/*
 * Implements the shared record behaviour. Fields start unset (NaN or empty text). Every setter
 * stamps a new creation time and writes the stored form through the proxy. fromSharedObject loads
 * a stored form through those same setters, then puts back the stored dates. valueOf, toURLString
 * and toString each render the fields in the order the subclass declared them.
 */
#include "analytics/UTMCookie.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "analytics/TextParts.h"
#include "platform/time/Clock.h"
#include "platform/value/Value.h"

namespace analytics {

namespace {

double now() {
    return platform::clock().epochMs();
}

}  // namespace

UTMCookie::UTMCookie(std::string name, std::string inURL, std::vector<FieldSpec> fields, double timespanMs)
    : name_(std::move(name)), inURL_(std::move(inURL)) {
    for (const auto& spec : fields) fields_.push_back(Field{spec, NAN, {}});
    // The first stamp uses the subclass's lifetime; a lifetime of zero, as for the marker and hash
    // records, leaves the record with no expiration.
    timestamp(timespanMs);
}

void UTMCookie::timestamp(double timespanMs) {
    creation_ = now();
    timespan_ = timespanMs;
    if (timespanMs > 0)
        expiration_ = creation_ + timespanMs;
    else
        expiration_.reset();
}

// A record with no lifetime still reports a date, one second ahead, so its stored form always
// carries an expiration.
double UTMCookie::expiration() const {
    return expiration_ ? *expiration_ : now() + 1000;
}

bool UTMCookie::isExpired() const {
    const double t = now();
    if (!expiration_) return false;
    // A record with no expiration never expires; one whose expiration equals the current instant
    // already counts as expired.
    return *expiration_ - t <= 0;
}

bool UTMCookie::isEmpty() const {
    return std::all_of(fields_.begin(), fields_.end(),
                       [](const Field& f) { return f.spec.text ? f.str.empty() : std::isnan(f.number); });
}

// NaN keeps the earlier lifetime, so the record restarts its full lifetime from now; for example,
// a 1800000 ms lifetime stamped at t expires at t + 1800000.
void UTMCookie::resetTimestamp(double timespanMs) {
    if (!std::isnan(timespanMs)) timespan_ = timespanMs;
    expiration_.reset();
    timestamp(timespan_);
}

void UTMCookie::update() {
    resetTimestamp();
    if (proxy_) proxy_->update(name_, toSharedObject());
}

void UTMCookie::setNumber(std::size_t i, double v) {
    fields_[i].number = v;
    update();
}

void UTMCookie::setText(std::size_t i, std::string v) {
    fields_[i].str = std::move(v);
    update();
}

// Clears every field, restarts the lifetime and writes the now-empty form through the proxy.
void UTMCookie::reset() {
    for (auto& f : fields_) {
        f.number = NAN;
        f.str.clear();
    }
    resetTimestamp();
    update();
}

// Unset fields render as "-", e.g. a custom-variable record with hash 5 and empty text gives
// "5.-".
std::string UTMCookie::valueOf() const {
    std::string out;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const Field& f = fields_[i];
        if (i) out += '.';
        if (f.spec.text)
            out += f.str.empty() ? "-" : f.str;
        else
            out += std::isnan(f.number) ? "-" : platform::numberToString(f.number);
    }
    return out;
}

std::string UTMCookie::toURLString() const {
    return inURL_ + "=" + valueOf();
}

// Unset numbers are left out, but text fields are always written, even when empty.
platform::ObjectRef UTMCookie::toSharedObject() const {
    auto data = std::make_shared<platform::Object>();
    for (const Field& f : fields_) {
        if (f.spec.text)
            data->set(f.spec.name, f.str);
        else if (!std::isnan(f.number))
            data->set(f.spec.name, f.number);
    }
    data->set("creation", creation_);
    data->set("expiration", expiration());
    return data;
}

void UTMCookie::fromSharedObject(const platform::Value& data) {
    const auto object = data.isObject() ? data.asObject() : nullptr;
    if (!object) return;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const platform::Value v = object->get(fields_[i].spec.name);
        // Falsy stored values are skipped and keep the field unset. Each value that is loaded
        // passes through a setter, which re-stamps the record and writes it through to the store.
        if (!v.toBoolean()) continue;
        if (fields_[i].spec.text)
            setText(i, v.toString());
        else
            setNumber(i, v.toNumber());
    }
    // A stored date that is not a number is ignored.
    const platform::Value created = object->get("creation");
    // The stored dates are read after the field loop, so they replace the stamps those setters
    // just made; a zero date is not restored.
    if (created.isNumber() && created.toBoolean()) creation_ = created.asNumber();
    const platform::Value expires = object->get("expiration");
    if (expires.isNumber() && expires.toBoolean()) expiration_ = expires.asNumber();
}

// Gives e.g. "UTMV {domainHash: 5, value: \"x\"}", with unset numbers left out and the dates added
// only on request.
std::string UTMCookie::toString(bool showTimestamp) const {
    std::vector<std::string> pieces;
    for (const Field& f : fields_) {
        if (f.spec.text)
            pieces.push_back(std::string(f.spec.name) + ": \"" + f.str + "\"");
        else if (!std::isnan(f.number))
            pieces.push_back(std::string(f.spec.name) + ": " + platform::numberToString(f.number));
    }
    std::string head = name_;
    std::transform(head.begin(), head.end(), head.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    std::string out = head + " {";
    for (std::size_t i = 0; i < pieces.size(); ++i) out += (i ? ", " : "") + pieces[i];
    out += "}";
    if (showTimestamp) out += " creation:" + dateText(creation_) + ", expiration:" + dateText(expiration());
    return out;
}

}  // namespace analytics
