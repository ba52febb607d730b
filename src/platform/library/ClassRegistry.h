#pragma once
// Class lookup by name, as the game always did it: code classes registered by name, and library
// symbols without a code class (a clip becomes a plain MovieClip, a text symbol a TextField, a
// shape a Shape, a bitmap BitmapData, a sound a Sound). A kind factory replaces the default for a kind. A
// code class that extends a library symbol passes the symbol's name to MovieClip's constructor, so creating
// it builds the timeline first and then runs the class's own constructor body.
//
// A name that is neither gives null: callers write their own trace line, as the game does.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Session.h"
#include "platform/display/DisplayObject.h"
#include "platform/library/ClassDefinition.h"
#include "platform/library/SymbolDef.h"
#include "platform/value/Boxed.h"
#include "platform/value/Create.h"
#include "platform/value/Function.h"

namespace platform {

class ClassRegistry {
public:
    using Factory = ClassDefinition::Factory;
    using KindFactory = std::function<ObjectRef(const SymbolDef&)>;

    static constexpr SessionTier kSessionTier = SessionTier::Library;
    // The registry of the current session.
    static ClassRegistry& current();

    void registerFactory(const std::string& name, Factory factory);
    // A default-constructible code class, made with platform::create (its init() runs).
    template <class T>
    void registerClass(const std::string& name) {
        registerFactory(name, [](Args) -> ObjectRef { return platform::create<T>(); });
    }
    // A code class made from one typed argument bundle: `create<T>(const Bundle&)`. The factory
    // takes the bundle made by createWith; anything else, or a bundle whose `problem()` is not
    // empty, gives null and one trace line naming the class.
    //   registry.registerWith<DolmTest, RoomArgs>("DolmTest");
    //   registry.createWith("DolmTest", RoomArgs{...});
    template <class T, class Bundle>
    void registerWith(const std::string& name) {
        registerWith<Bundle>(name, [](const Bundle& bundle) { return platform::create<T>(bundle); });
    }
    // The same with a function that makes the object from the bundle (a class with its own create).
    //   registry.registerWith<RoomArgs>("DolmTest", [](const RoomArgs& a) { return DolmTest::create(...); });
    template <class Bundle, class Make>
    void registerWith(const std::string& name, Make make) {
        registerFactory(name, [name, make](Args args) -> ObjectRef {
            auto box = args.size() == 1 ? args[0].as<Boxed<Bundle>>() : nullptr;
            if (!box) {
                refuse(name, "wrong arguments");
                return nullptr;
            }
            if constexpr (requires { box->value.problem(); }) {
                if (auto problem = box->value.problem(); !problem.empty()) {
                    refuse(name, problem);
                    return nullptr;
                }
            }
            return make(std::as_const(box->value));
        });
    }
    template <class Bundle>
    ObjectRef createWith(std::string_view name, Bundle bundle) const {
        const Value arg(std::make_shared<Boxed<Bundle>>(std::move(bundle)));
        return create(name, Args(&arg, 1));
    }
    // How library symbols of a kind without a code class are made (the sound layer registers "sound").
    void registerKindFactory(SymbolKind kind, KindFactory factory);
    // Forgets code classes and kind factories (tests).
    void clear();

    bool hasDefinition(std::string_view name) const;
    // Null when the name is neither a code class nor a library symbol.
    std::shared_ptr<ClassDefinition> getDefinitionByName(std::string_view name) const;
    ObjectRef create(std::string_view name, Args args = {}) const;
    // For timeline placements: a display object; bitmap symbols come wrapped in a Bitmap.
    DisplayObjectRef createDisplayObject(std::string_view name) const;

private:
    static void refuse(const std::string& name, const std::string& problem);
    ObjectRef createFromSymbol(const SymbolDefRef& def) const;
    std::map<std::string, Factory, std::less<>> classes_;
    std::map<SymbolKind, KindFactory> kindFactories_;
};

// Looks a class up by its name in the global registry (null when missing).
std::shared_ptr<ClassDefinition> getDefinitionByName(std::string_view name);
bool hasDefinition(std::string_view name);

}  // namespace platform
