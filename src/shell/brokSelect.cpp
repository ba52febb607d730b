/*
 * The world select screen, driven by the story step in the shared progress array. init sets the
 * step to 1 on the first visit, shows the frame of that step, and wires three world buttons and a
 * menu button. It hides the worlds the story has not unlocked. Choosing a world plays the select
 * music of the current step and opens the room screen for that world.
 */
#include "shell/brokSelect.h"

#include "shell/SaveRecord.h"
#include "shell/Sounds.h"

namespace shell {

using platform::Value;

void brokSelect::init() {
    const auto& progressArray = progressArray_;
    constexpr int story = SaveRecord::kStoryProgress;
    // The first visit of the world select starts the story.
    if (!(progressArray->at(story).toNumber() > 0)) progressArray->put(story, Value(1));
    progress = progressArray->at(story).toInt32();
    // The frame number is the story step.
    gotoAndStop(progressArray->at(story));
    for (int world = 1; world <= 3; ++world)
        onMouseUp("knop" + std::to_string(world), &brokSelect::chooseLevel, world);
    menuKnop = std::make_shared<platform::MovieClip>(kMenuButtonSymbol);
    menuKnop->setX(25);
    menuKnop->setY(30);
    addChild(menuKnop);
    onMouseUp(menuKnop, &brokSelect::openMenu);
    // Step 1 shows only world 1, step 2 adds world 2, and step 3 or higher shows all three.
    if (progress < 2)
        if (auto knop2 = child("knop2")) knop2->setVisible(false);
    if (progress <= 2)
        if (auto knop3 = child("knop3")) knop3->setVisible(false);
}

const char* brokSelect::musicFor(double storyProgress) {
    // Steps below 4 get brok_music, steps 4 to 9 brokSound, and 10 or higher brok_end_music.
    if (storyProgress < 4) return "brok_music";
    if (storyProgress < 10) return "brokSound";
    return "brok_end_music";
}

void brokSelect::chooseLevel(int world) {
    auto button = child("knop" + std::to_string(world));
    // World 1 can always be entered. A hidden button blocks worlds 2 and 3, but a missing button
    // does not.
    if (world >= 2 && button && !button->visible()) return;
    auto doc = document();
    if (!doc) return;
    // The step is read again from the document, not from the progress cached in init.
    Sounds::current().playMusic(musicFor(doc->progressArray()->at(SaveRecord::kStoryProgress).toNumber()), 1);
    doc->openScreen(Document::kRoomScreen, world);
}

void brokSelect::openMenu() {
    if (auto doc = document()) doc->openScreen(Document::kPauseScreen, -1);
    click();
}

}  // namespace shell
