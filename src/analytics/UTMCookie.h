#pragma once
// Base of the analytics records (visitor, session, marker, campaign, custom variable, hash): an
// ordered list of number or text fields with a dotted value text, a stored form for the record
// store and a debug text. Every change re-stamps the record (its lifetime counts from the last
// change) and writes its stored form through the store it belongs to.

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/value/Object.h"

namespace analytics {

// Where a record writes its stored form on each change: the record store it belongs to.
class RecordProxy {
public:
    // A record's write-through; does not save.
    virtual void update(const std::string& name, const platform::ObjectRef& value) = 0;

protected:
    ~RecordProxy() = default;
};

class UTMCookie {
public:
    struct FieldSpec {
        const char* name;
        bool text;
    };

    virtual ~UTMCookie() = default;

    const std::string& name() const { return name_; }
    const std::string& inURL() const { return inURL_; }

    // Dates are epoch milliseconds.
    double creation() const { return creation_; }
    void setCreation(double ms) { creation_ = ms; }
    // The expiration, or one second from now when the record has no lifetime.
    double expiration() const;
    void setExpiration(double ms) { expiration_ = ms; }
    bool isExpired() const;
    bool isEmpty() const;

    void resetTimestamp(double timespanMs = NAN);
    void update();
    void reset();

    std::string valueOf() const;
    virtual std::string toURLString() const;
    platform::ObjectRef toSharedObject() const;
    void fromSharedObject(const platform::Value& data);
    std::string toString(bool showTimestamp = false) const;

    // The store that receives the stored form on each change; none for the session marker.
    void setProxy(RecordProxy* proxy) { proxy_ = proxy; }

protected:
    UTMCookie(std::string name, std::string inURL, std::vector<FieldSpec> fields, double timespanMs);

    double number(std::size_t i) const { return fields_[i].number; }
    const std::string& text(std::size_t i) const { return fields_[i].str; }
    void setNumber(std::size_t i, double v);
    void setText(std::size_t i, std::string v);

private:
    struct Field {
        FieldSpec spec;
        double number = NAN;
        std::string str;
    };
    void timestamp(double timespanMs);

    std::string name_;
    std::string inURL_;
    std::vector<Field> fields_;
    double creation_ = 0;
    std::optional<double> expiration_;
    double timespan_ = NAN;
    RecordProxy* proxy_ = nullptr;
};

}  // namespace analytics
