// What a value reads through the object it references: the casts to the built-in kinds and the
// conversions the object answers itself. Kept apart from Value.cpp, which knows objects only by name.

#include "platform/value/Array.h"
#include "platform/value/Function.h"
#include "platform/value/Object.h"
#include "platform/value/Value.h"

namespace platform {

std::shared_ptr<Array> Value::asArray() const {
    auto* o = std::get_if<ObjectRef>(&v_);
    if (!o || !*o || (*o)->builtinKind() != Object::BuiltinKind::Array) return nullptr;
    return std::static_pointer_cast<Array>(*o);
}

std::shared_ptr<Function> Value::asFunction() const {
    auto* o = std::get_if<ObjectRef>(&v_);
    if (!o || !*o || (*o)->builtinKind() != Object::BuiltinKind::Function) return nullptr;
    return std::static_pointer_cast<Function>(*o);
}

double Value::objectToNumber(const Object& object) {
    return object.toNumber();
}

std::string Value::objectToString(const Object& object) {
    return object.toString();
}

}  // namespace platform
