#pragma once
// A class found by name: code class or library symbol. `construct` makes a new instance.

#include <functional>

#include "platform/value/Function.h"

namespace platform {

class ClassDefinition : public Object {
public:
    using Factory = std::function<ObjectRef(Args)>;

    ClassDefinition(std::string name, Factory factory)
        : name_(std::move(name)), factory_(std::move(factory)) {}

    std::string className() const override { return "Class"; }
    std::string toString() const override { return "[class " + name_ + "]"; }

    const std::string& name() const { return name_; }
    ObjectRef construct(Args args = {}) const { return factory_ ? factory_(args) : nullptr; }

private:
    std::string name_;
    Factory factory_;
};

using ClassDefinitionRef = std::shared_ptr<ClassDefinition>;

}  // namespace platform
