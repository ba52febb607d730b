/*
 * Resolves names to new objects for the current session. Code-class factories registered by name
 * are checked first, then the session's symbol library. A symbol becomes an object through the
 * kind factory registered for its kind, or else through the built-in default for that kind.
 * getDefinitionByName wraps either path in a ClassDefinition that builds on demand.
 * createDisplayObject narrows the result for timeline use, and the free functions forward to the
 * current session's registry.
 */
#include "platform/library/ClassRegistry.h"

#include "platform/core/Session.h"
#include "platform/core/Trace.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/sound/Sound.h"

namespace platform {

ClassRegistry& ClassRegistry::current() {
    return Session::current().part<ClassRegistry>();
}

void ClassRegistry::refuse(const std::string& name, const std::string& problem) {
    trace(name + " not made: " + problem);
}

void ClassRegistry::registerFactory(const std::string& name, Factory factory) {
    // Registering an existing name replaces its factory. A code class with a symbol's name wins
    // over the symbol, because lookups search classes_ first.
    classes_[name] = std::move(factory);
}

void ClassRegistry::registerKindFactory(SymbolKind kind, KindFactory factory) {
    kindFactories_[kind] = std::move(factory);
}

void ClassRegistry::clear() {
    classes_.clear();
    kindFactories_.clear();
}

bool ClassRegistry::hasDefinition(std::string_view name) const {
    return classes_.find(name) != classes_.end() || SymbolLibrary::current().find(name) != nullptr;
}

std::shared_ptr<ClassDefinition> ClassRegistry::getDefinitionByName(std::string_view name) const {
    if (auto it = classes_.find(name); it != classes_.end())
        return std::make_shared<ClassDefinition>(std::string(name), it->second);
    if (auto def = SymbolLibrary::current().find(name))
        return std::make_shared<ClassDefinition>(std::string(name),
                                                 [this, def](Args) { return createFromSymbol(def); });
    return nullptr;
}

ObjectRef ClassRegistry::create(std::string_view name, Args args) const {
    if (auto it = classes_.find(name); it != classes_.end()) return it->second(args);
    if (auto def = SymbolLibrary::current().find(name)) return createFromSymbol(def);
    return nullptr;
}

ObjectRef ClassRegistry::createFromSymbol(const SymbolDefRef& def) const {
    // A registered kind factory takes over every symbol of its kind, bypassing the built-in case
    // below.
    if (auto it = kindFactories_.find(def->kind); it != kindFactories_.end()) return it->second(*def);
    switch (def->kind) {
        case SymbolKind::Clip:
            // The ClipDefRef is built with the aliasing form, so it keeps the whole definition
            // alive while pointing at its clip part.
            return std::make_shared<MovieClip>(def->name, ClipDefRef(def, &def->clip));
        case SymbolKind::Shape: {
            auto s = std::make_shared<Shape>();
            for (auto& f : def->clip.shapes) s->graphics().add(f);
            s->setSymbolName(def->name);
            return s;
        }
        case SymbolKind::Text: {
            auto t = std::make_shared<TextField>();
            t->setText(def->text.text);
            t->setFontSize(def->text.size);
            t->setBoxSize(def->text.width, def->text.height);
            t->setTextColor(def->text.color);
            t->setSymbolName(def->name);
            return t;
        }
        case SymbolKind::Bitmap:
            return std::make_shared<BitmapData>(def->bitmap.width, def->bitmap.height, def->bitmap.fill,
                                                def->name, def->bitmap.alpha);
        case SymbolKind::Sound:
            return Sound::fromLibrary(def->name);
    }
    // Reached only for a kind value outside the listed cases.
    return nullptr;
}

DisplayObjectRef ClassRegistry::createDisplayObject(std::string_view name) const {
    ObjectRef o = create(name);
    if (auto d = std::dynamic_pointer_cast<DisplayObject>(o)) return d;
    // BitmapData is not a display object, so a bitmap result is wrapped in a Bitmap to make it
    // placeable. Any other non-display result gives null.
    if (auto b = std::dynamic_pointer_cast<BitmapData>(o)) return std::make_shared<Bitmap>(b);
    return nullptr;
}

std::shared_ptr<ClassDefinition> getDefinitionByName(std::string_view name) {
    return ClassRegistry::current().getDefinitionByName(name);
}

bool hasDefinition(std::string_view name) {
    return ClassRegistry::current().hasDefinition(name);
}

}  // namespace platform
