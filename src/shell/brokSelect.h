#pragma once
// Screen 6: the world select. One frame per story step; the worlds that the story has unlocked can
// be entered, each press starting the select music of the story step.

#include <memory>

#include "platform/value/Array.h"
#include "shell/MenuScreen.h"

namespace shell {

class brokSelect : public MenuScreen {
public:
    static constexpr const char* kSymbol = "brokSelect";

    brokSelect(const platform::ArrayRef& progressArray, std::weak_ptr<Document> document)
        : MenuScreen(kSymbol, std::move(document)), progressArray_(progressArray) {}
    void init();

    void chooseLevel(int world);
    void openMenu();
    // The select music for a story step.
    static const char* musicFor(double storyProgress);

    // The story progress as read at construction.
    int progress = -1;
    platform::MovieClipRef menuKnop;

private:
    platform::ArrayRef progressArray_;
};

}  // namespace shell
