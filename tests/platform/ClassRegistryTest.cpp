/*
 * Checks how the class registry turns symbol names into objects. A registered code class is built
 * over its symbol's timeline, and a symbol with no code class gets a default object for its kind.
 * A kind factory replaces that default, and a named factory receives constructor arguments. Before
 * each test the fixture loads one small library holding one symbol of each kind used and registers
 * two code classes; after each test it ends the session.
 */
#include <gtest/gtest.h>

#include "platform/core/Session.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/library/ClassRegistry.h"
#include "platform/library/SymbolLibrary.h"
#include "platform/sound/Sound.h"

using namespace platform;

namespace {
// A code class extending a library symbol: its constructor finds the timeline already built.
class startMenu : public MovieClip {
public:
    // Handing the symbol name to the base constructor builds the library children before this body
    // runs, so numChildren already counts both here. The frame 0 script stops the two-frame
    // timeline.
    startMenu() : MovieClip("startMenu") {
        childrenSeenByConstructor = numChildren();
        if (auto b = getChildByName("continueBut")) b->setAlpha(0.5);
        addFrameScript(0, [this] { stop(); });
    }
    int childrenSeenByConstructor = -1;
};

// A symbol class with a frame script: wherever a timeline places the symbol, this class is made.
class motMC : public MovieClip {
public:
    // Registered under motMC, so the moth child placed by startMenu's timeline is built as this
    // class and not as a plain MovieClip.
    motMC() : MovieClip("motMC") {}
};

class ClassRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto r = SymbolLibrary::current().loadText(R"({"symbols": {
            "startMenu": {"kind": "clip", "frames": 2, "children": [
                {"name": "continueBut", "symbol": "button"}, {"name": "moth", "symbol": "motMC"}]},
            "button": {"kind": "clip", "shape": {"rect": [0, 0, 100, 40]}},
            "motMC": {"kind": "clip", "frames": 10},
            "title": {"kind": "text", "text": "Quorv", "size": 30},
            "particleFire": {"kind": "bitmap", "width": 12, "height": 16},
            "popMC": {"kind": "sound", "ms": 120}
        }})",
                                                   "t");
        // A failed load stops the test before the registrations and prints the loader's error.
        ASSERT_TRUE(r.ok) << r.error;
        ClassRegistry::current().registerClass<startMenu>("startMenu");
        ClassRegistry::current().registerClass<motMC>("motMC");
    }
    void TearDown() override { Session::current().end(); }
};

// Object type the second test makes its sound kind factory produce, carrying only the length from
// the symbol definition.
struct FakeSound : Object {
    explicit FakeSound(double ms) : ms(ms) {}
    double ms;
};
}  // namespace

TEST_F(ClassRegistryTest, CodeClassBuildsItsTimelineBeforeItsConstructorBody) {
    // create hands back a base object reference; the cast shows that the registered code class was
    // the one built.
    auto menu = std::dynamic_pointer_cast<startMenu>(ClassRegistry::current().create("startMenu"));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->childrenSeenByConstructor, 2);
    EXPECT_EQ(menu->getChildByName("continueBut")->alpha(), 0.5);
    // The nested symbol is also built as its registered class.
    EXPECT_TRUE(std::dynamic_pointer_cast<motMC>(menu->getChildByName("moth")));
    // className reports the symbol name, not the C++ type.
    EXPECT_EQ(menu->className(), "startMenu");
}

TEST_F(ClassRegistryTest, LibrarySymbolsWithoutCodeClass) {
    auto& reg = ClassRegistry::current();
    // button has no code class, so a plain MovieClip is made, and it keeps its symbol name.
    auto button = std::dynamic_pointer_cast<MovieClip>(reg.create("button"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->symbolName(), "button");
    auto title = std::dynamic_pointer_cast<TextField>(reg.create("title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Quorv");
    auto fire = std::dynamic_pointer_cast<BitmapData>(reg.create("particleFire"));
    ASSERT_TRUE(fire);
    EXPECT_EQ(fire->height(), 16);
    // A Bitmap made over the data defaults to pixel snapping "auto" and no smoothing, and takes
    // its width of 12 from the data.
    auto bitmap = std::make_shared<Bitmap>(fire);
    EXPECT_EQ(bitmap->pixelSnapping(), "auto");
    EXPECT_FALSE(bitmap->smoothing());
    EXPECT_DOUBLE_EQ(bitmap->width(), 12);

    EXPECT_TRUE(reg.hasDefinition("popMC"));
    auto pop = std::dynamic_pointer_cast<Sound>(reg.create("popMC"));
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->length(), 120);
    // Once the sound kind has this factory, constructing popMC through getDefinitionByName yields
    // a FakeSound with the library's 120 ms.
    reg.registerKindFactory(SymbolKind::Sound,
                            [](const SymbolDef& d) { return std::make_shared<FakeSound>(d.sound.ms); });
    auto sound = std::dynamic_pointer_cast<FakeSound>(getDefinitionByName("popMC")->construct());
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->ms, 120);

    // An unknown name gives false, a null definition and a null object, with no error.
    EXPECT_FALSE(hasDefinition("wereld6"));
    EXPECT_EQ(getDefinitionByName("wereld6"), nullptr);
    EXPECT_EQ(reg.create("wereld6"), nullptr);
}

TEST_F(ClassRegistryTest, FactoriesReceiveConstructorArguments) {
    auto& reg = ClassRegistry::current();
    // A named factory serves a name that is not in the library. It reads the first argument, or
    // falls back to an empty Value when no arguments are given.
    reg.registerFactory("wereld6", [](Args a) -> ObjectRef {
        auto clip = std::make_shared<MovieClip>();
        clip->set("levelNum", a.size() > 0 ? a[0] : Value());
        return clip;
    });
    // The second argument is passed along, but the factory ignores it.
    Value args[] = {Value(1), Value(nullptr)};
    auto world = getDefinitionByName("wereld6")->construct(Args(args, 2));
    ASSERT_TRUE(world);
    EXPECT_EQ(world->get("levelNum").toNumber(), 1);
}
