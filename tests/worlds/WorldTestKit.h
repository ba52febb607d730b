#pragma once
// What every world test starts from: a runtime with the shell's, the room's and the worlds' stand-in
// library, the world classes registered by name, a test document on the stage and a room engine
// for a level.

#include <gtest/gtest.h>

#include <memory>

#include "TestDocument.h"
#include "platform/core/Trace.h"
#include "platform/runtime/Runtime.h"
#include "room/DolmTest.h"
#include "worlds/wereld6.h"

namespace worldtest {

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens a level at a view (0: a first visit, view 3). The view is built at once.
    room::DolmTestRef openLevel(int level = 1, int view = 0);
    // Builds another view of the open level at once (no move, no fade).
    void show(int view);
    void frames(int n) { runtime->run(n); }
    void settle() { frames(90); }
    // The level-1 world on show.
    std::shared_ptr<worlds::wereld6> world() const;
    // The engine's item clip of the view on show.
    platform::MovieClipRef item(int n) const;
    // Puts the pointer on the origin of a display object (the stand-in parts are drawn around it).
    void pointAt(const platform::DisplayObjectRef& object);
    // The stored state of an item of a view; a world-state cell; story progress.
    double state(int view, int item) const;
    double worldCell(int view, int index) const;
    void setStory(int progress);
    // How often a sound effect (its name without "MC") was played since the last clear.
    int played(const std::string& sound) const;
    void clearSounds();
    // A clip of a test symbol put into the world on show as item `num` (not one of the view's items).
    platform::MovieClipRef addToWorld(const std::string& symbol, int num);
    // The inventory strip's item numbers, in slot order, without the empty slots.
    std::vector<int> inventory() const;

    std::unique_ptr<platform::Runtime> runtime;
    std::unique_ptr<platform::TraceCapture> trace;
    std::shared_ptr<roomtest::TestDocument> doc;
    room::DolmTestRef engine;
};

}  // namespace worldtest
