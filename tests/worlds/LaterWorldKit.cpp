/*
 * Shared helpers for the later-world tests. openAt seeds a counting document's progress, puts it
 * on the stage, opens the room and drives the engine's update from the document's frame event.
 * TearDown drops that hook before the base teardown. release and tap call the world's hitItem at
 * the view on show, and played counts a sound from both the trace and the mixer log.
 */
#include "LaterWorldKit.h"

#include <algorithm>

#include "OpenRoom.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "platform/sound/SoundMixer.h"
#include "room/World.h"

namespace worldtest {

void LaterWorldTest::openAt(int level, int view, int storyStep) {
    counting = std::make_shared<CountingDocument>();
    doc = counting;
    // The view goes in the slot numbered by the level and the story step in slot 7, both before
    // openRoom builds the first view.
    doc->record.progressArray()->put(level, platform::Value(view));
    doc->record.progressArray()->put(7, platform::Value(storyStep));
    runtime->stage()->addChild(doc);
    engine = roomtest::openRoom(doc, level);
    // Drops the hook of an earlier open, so a reopened level updates only its own engine.
    documentStep.disconnect();
    documentStep.listen(doc, platform::Event::ENTER_FRAME, [this](const platform::EventRef&) {
        if (engine) engine->update();
    });
}

void LaterWorldTest::TearDown() {
    // Unhooks first, so no frame event reaches the engine during the base teardown.
    documentStep.disconnect();
    WorldTest::TearDown();
}

void LaterWorldTest::release(int n, int selected) {
    auto clip = item(n);
    ASSERT_TRUE(clip) << "view " << engine->currentPos() << " has item " << n;
    engine->wereld()->hitItem(engine->currentPos(), clip, true, selected);
}

void LaterWorldTest::tap(int n, const std::string& part, int selected) {
    auto clip = item(n);
    ASSERT_TRUE(clip) << "view " << engine->currentPos() << " has item " << n;
    auto child = clip->childPath<platform::DisplayObject>(part);
    ASSERT_TRUE(child) << "item " << n << " has " << part;
    pointAt(child);
    engine->wereld()->hitItem(engine->currentPos(), clip, true, selected);
}

void LaterWorldTest::markSounds() {
    trace->clear();
    platform::SoundMixer::current().log().clear();
}

int LaterWorldTest::played(const std::string& sound) const {
    // A sound the library lacks leaves this trace line; one it has is logged under its name plus
    // "MC".
    const std::string line = sound + "  sound class not found";
    const auto missing = std::count(trace->lines().begin(), trace->lines().end(), line);
    const auto heard = platform::SoundMixer::current().log().byName(sound + "MC").size();
    return static_cast<int>(missing) + static_cast<int>(heard);
}

int LaterWorldTest::settledView() {
    settle();
    return engine->currentPos();
}

int LaterWorldTest::story() const {
    return static_cast<int>(doc->record.progressArray()->at(7).toNumber());
}

bool LaterWorldTest::holds(int itemNumber) const {
    for (const auto& v : engine->inventNumArray()->items())
        if (v.isNumber() && v.asNumber() == itemNumber) return true;
    return false;
}

}  // namespace worldtest
