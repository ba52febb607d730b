/*
 * Helpers for the first world's puzzle tests: they drive a view the way the engine does and
 * inspect the result. enter() opens a view and waits past its fade. select() puts an item in the
 * strip and selects it. release() places the stage pointer on an item or one of its parts, then
 * calls the world's hitItem with up true and the engine's current selection. A sound mark taken by
 * markSounds() is the start point from which sounds() and played() read the mixer's log, so a test
 * marks before the step whose sounds it checks.
 */
#include "PuzzleTestKit.h"

#include "platform/display/Stage.h"
#include "platform/sound/SoundMixer.h"
#include "tween/TweenPlus.h"

namespace worldtest {

void PuzzleTest::SetUp() {
    WorldTest::SetUp();
    // Runs after the world kit's own set-up, so the tween class is initialised for every puzzle
    // test before any view is built.
    tween::TweenPlus::initClass();
}

void PuzzleTest::enter(int view) {
    // A test that already opened a level, as several fixtures do in SetUp, keeps that level; only
    // an engine-less test gets level 1 here.
    if (!engine) openLevel(1, view);
    // The mark is taken before show(), so the sounds of building the view count as played.
    markSounds();
    show(view);
    // Past the black layer's fade, so presses reach the items.
    frames(30);
}

// If no strip slot carries the number after setInventory, nothing is selected and no failure is
// raised.
void PuzzleTest::select(int itemNumber) {
    engine->setInventory(itemNumber, true);
    for (std::size_t slot = 0; slot < engine->inventArray().size(); ++slot) {
        if (engine->inventNumArray()->at(slot).toNumber() == itemNumber) {
            engine->selectSlot(static_cast<int>(slot));
            return;
        }
    }
}

bool PuzzleTest::holds(int itemNumber) const {
    for (std::size_t slot = 0; slot < engine->inventNumArray()->length(); ++slot)
        if (engine->inventNumArray()->at(slot).toNumber() == itemNumber) return true;
    return false;
}

// When `at` is null the finger goes on the item's own clip. (x, y) are local coordinates of the
// target, turned into stage coordinates for the pointer. The ASSERT returns from this void helper
// at once, so a missing item never reaches hitItem.
void PuzzleTest::release(int itemNumber, const platform::DisplayObjectRef& at, double x, double y) {
    auto clip = item(itemNumber);
    ASSERT_TRUE(clip) << "item " << itemNumber << " of view " << engine->currentPos();
    const platform::DisplayObjectRef target = at ? at : platform::DisplayObjectRef(clip);
    double stageX = 0, stageY = 0;
    target->localToGlobal(x, y, stageX, stageY);
    platform::Stage::setPointer(stageX, stageY);
    world()->hitItem(engine->currentPos(), clip, true, engine->selectedNum());
}

platform::MovieClipRef PuzzleTest::part(int itemNumber, const std::string& path) const {
    auto clip = item(itemNumber);
    return clip ? clip->childPath<platform::MovieClip>(path) : nullptr;
}

// Names are read from the mark to the end of the log, in play order. A trailing "MC" is cut only
// from names longer than two characters: "woosh2MC" becomes "woosh2", while a name of just "MC"
// stays as it is.
std::vector<std::string> PuzzleTest::sounds() const {
    std::vector<std::string> names;
    const auto& records = platform::SoundMixer::current().log().records();
    for (std::size_t i = soundMark_; i < records.size(); ++i) {
        std::string name = records[i]->name;
        if (name.size() > 2 && name.ends_with("MC")) name.resize(name.size() - 2);
        names.push_back(name);
    }
    return names;
}

void PuzzleTest::markSounds() {
    // The mark is the log's current length, so sounds() afterwards starts with the first record
    // added after this call.
    soundMark_ = platform::SoundMixer::current().log().records().size();
}

bool PuzzleTest::played(const std::string& name) const {
    for (const auto& s : sounds())
        if (s == name) return true;
    return false;
}

}  // namespace worldtest
