/*
 * The options screen. init wires the buttons and shows each switch at the frame of its state (1
 * off, 2 on). It also starts a tween without properties whose completion writes the save to disk
 * one second later. The switch handlers read the clicked clip's frame to pick the new state and
 * write it to Sounds or the document, so the frame is both the shown and the toggled state. remove
 * kills the save tween, and removed_ makes a late completion do nothing.
 */
#include "shell/pauseMenu.h"

#include "shell/Sounds.h"
#include "tween/Tween.h"
#include "tween/TweenKeys.h"

namespace key = tween::key;

namespace shell {

using Link = LinkButtons::Link;
using platform::MovieClip;

namespace {
// The switch clip a handler was called for.
MovieClip* switchOf(const platform::EventRef& event) {
    // currentTarget is the clip the listener was attached to. The result is null for a null event
    // or a target that is not a MovieClip.
    return event ? dynamic_cast<MovieClip*>(event->currentTarget().get()) : nullptr;
}
}  // namespace

void pauseMenu::init() {
    auto doc = document();
    auto links = settings();
    // Without a live document and settings, nothing is wired.
    if (!doc || !links) return;
    removeStoreBox(doc->onMobile());
    onMouseUp("continueBut", &pauseMenu::continueLevel);
    onMouseUp("mainBut", &pauseMenu::clickMain);
    onMouseUp("resetBut", &pauseMenu::clickReset);
    onMouseUp("soundBut", &pauseMenu::clickSound);
    onMouseUp("musicBut", &pauseMenu::clickMusic);
    onMouseUp("walkBut", &pauseMenu::openWalkthrough);
    wireLink("quorvBut", Link::Quorv);
    for (const char* name : {"soundBut", "musicBut"})
        if (auto button = child<platform::Sprite>(name)) button->setButtonMode(true);
    wireLink("facebookButton", Link::Social1);
    wireLink("twitterButton", Link::Social2);
    // Portal builds hide the second social button.
    if (links->PRASQGAMES())
        if (auto twitter = child("twitterButton")) twitter->setVisible(false);
    wireStoreBoxes();
    if (auto performance = child<MovieClip>("performanceButton")) {
        performance->setButtonMode(true);
        // The switches hold their frame (the stand-in clips would otherwise play).
        performance->gotoAndStop(doc->high_performance() ? 2 : 1);
        onMouseUp(performance, &pauseMenu::togglePerformance);
    }
    onMouseUp("infoButton", &pauseMenu::clickInfo);
    // A tween without properties: the save is flushed one second after the screen was built.
    tween::Tween::to(self<pauseMenu>(), kSaveDelaySeconds,
                     {key::onComplete(connections_.guard(this, &pauseMenu::savingProgress))});
    // Frame 2 shows the muted state.
    if (auto sound = child<MovieClip>("soundBut")) sound->gotoAndStop(Sounds::current().soundMute ? 2 : 1);
    if (auto music = child<MovieClip>("musicBut")) music->gotoAndStop(Sounds::current().musicMute ? 2 : 1);
    wireLink("prasqButton", Link::Prasq);
    wireLink("sulveringGames", Link::Sulvering);
}

void pauseMenu::continueLevel() {
    if (auto doc = document()) {
        // levelNum is -1 when the screen was opened from a menu, so continue returns to the start
        // screen; otherwise it reopens that level's room.
        if (levelNum < 0)
            doc->openScreen(Document::kStartScreen);
        else
            doc->openScreen(Document::kRoomScreen, levelNum);
    }
    click();
}

void pauseMenu::clickMain() {
    if (auto doc = document()) doc->openScreen(Document::kStartScreen);
    click();
}

void pauseMenu::openWalkthrough() {
    openLink(Link::Walk);
}

void pauseMenu::clickReset() {
    // Pop-up 1 is the reset confirmation; pop-up 2 is the info panel.
    if (auto doc = document()) doc->openMenu(1);
}

void pauseMenu::clickInfo() {
    if (auto doc = document()) doc->openMenu(2);
}

void pauseMenu::clickMusic(const platform::EventRef& event) {
    if (auto* button = switchOf(event)) {
        // Frame 1 means the music is on, so the press mutes it. muteMusic(0) also silences both
        // channels and stops the replaced one. On any other frame nothing changes, but the click
        // still sounds.
        if (button->currentFrame() == 1) {
            button->gotoAndStop(2);
            Sounds::current().musicMute = true;
            Sounds::current().muteMusic(0);
        } else if (button->currentFrame() == 2) {
            button->gotoAndStop(1);
            Sounds::current().musicMute = false;
            Sounds::current().muteMusic(1);
        }
    }
    click();
}

void pauseMenu::clickSound(const platform::EventRef& event) {
    if (auto* button = switchOf(event)) {
        if (button->currentFrame() == 1) {
            button->gotoAndStop(2);
            // The sound mute is only a flag that playSound checks; effects already playing go on.
            Sounds::current().soundMute = true;
        } else if (button->currentFrame() == 2) {
            button->gotoAndStop(1);
            Sounds::current().soundMute = false;
        }
    }
    click();
}

// Unlike the other switches, this one plays no click.
void pauseMenu::togglePerformance(const platform::EventRef& event) {
    auto* button = switchOf(event);
    auto doc = document();
    if (!button || !doc) return;
    if (button->currentFrame() == 1) {
        button->gotoAndStop(2);
        doc->set_high_performance(true);
    } else if (button->currentFrame() == 2) {
        button->gotoAndStop(1);
        doc->set_high_performance(false);
    }
}

void pauseMenu::savingProgress() {
    // Once the screen has left the document, the late save does nothing.
    if (removed_) return;
    if (auto doc = document()) doc->saveToDiskAndWait();
}

void pauseMenu::remove() {
    // The delayed-save tween is killed before the base removal, so savingProgress is not reached
    // from it afterwards.
    tween::Tween::killTweensOf(self<pauseMenu>());
    MenuScreen::remove();
}

}  // namespace shell
