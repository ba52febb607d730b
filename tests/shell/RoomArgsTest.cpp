// The document builds the room of a level through the class registry with one checked bundle.
#include <gmock/gmock.h>

#include "ShellTestKit.h"
#include "platform/core/Session.h"
#include "platform/library/ClassRegistry.h"
#include "shell/RoomArgs.h"

namespace {

using shelltest::ShellTest;

class FakeRoom;

// The room made last, kept for the session (its end lets go).
struct LastRoom {
    static constexpr platform::SessionTier kSessionTier = platform::SessionTier::Game;
    std::shared_ptr<FakeRoom> room;
};
std::shared_ptr<FakeRoom>& lastRoom() {
    return platform::Session::current().part<LastRoom>().room;
}

// Stands in for the room engine: keeps what it was given.
class FakeRoom : public platform::MovieClip {
public:
    explicit FakeRoom(const shell::RoomArgs& args) : args(args) {}
    void init() { lastRoom() = self<FakeRoom>(); }
    shell::RoomArgs args;
};

class RoomArgsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        platform::ClassRegistry::current().registerWith<FakeRoom, shell::RoomArgs>("DolmTest");
    }
};

TEST_F(RoomArgsTest, TheRoomGetsTheLevelItsSharedSaveViewsAndTheDocumentWeakly) {
    auto main = startGame();
    main->openScreen(2, 2);
    seconds(1.1);
    ASSERT_TRUE(lastRoom());
    const shell::RoomArgs args = lastRoom()->args;
    EXPECT_EQ(main->runningLevel(), lastRoom());
    EXPECT_EQ(args.level, 2);
    EXPECT_EQ(args.items.array(), main->record().levelsArray()->at(2).asArray());
    EXPECT_EQ(args.world.array(), main->record().extraArray()->at(2).asArray());
    EXPECT_EQ(args.inventory.array(), main->record().inventArray()->at(2).asArray());
    EXPECT_EQ(args.document.lock().get(), static_cast<shell::Document*>(main.get()));
    // What the room writes is what the save stores.
    lastRoom()->args.items.set(3, 9, 2);
    EXPECT_EQ(main->record().levelsArray()->at(2).asArray()->at(3).asArray()->at(9), platform::Value(2));
    // The room does not keep the document alive.
    std::weak_ptr<shell::Main> weak = main;
    runtime->stage()->removeChild(main);
    main = nullptr;
    // Once the run's engines and parts let go, nothing holds the document.
    platform::Session::current().end();
    EXPECT_TRUE(args.document.expired());
}

TEST_F(RoomArgsTest, ABadBundleIsRefusedWithOneTraceLine) {
    auto& registry = platform::ClassRegistry::current();
    EXPECT_EQ(registry.create("DolmTest"), nullptr);
    const platform::Value number(3);
    EXPECT_EQ(registry.create("DolmTest", platform::Args(&number, 1)), nullptr);
    EXPECT_EQ(registry.createWith("DolmTest", shell::RoomArgs{12, {}, {}, {}, {}}), nullptr);
    EXPECT_EQ(trace->lines(), (std::vector<std::string>{"DolmTest not made: wrong arguments",
                                                        "DolmTest not made: wrong arguments",
                                                        "DolmTest not made: no level 12"}));
}

}  // namespace
