/*
 * Stands in for the shell document. Most calls do nothing, disk saves are counted, and fixed
 * values are given for the game id, the platform code and a ten-cell progress array of zeros.
 */
#pragma once
// A document that records what the room's services ask of it.

#include "shell/Document.h"

namespace roomtest {

class FakeDocument : public shell::Document {
public:
    void openScreen(const platform::Value&, int, bool) override {}
    void openMenu(const platform::Value&, int) override {}
    void closeMenu() override {}
    void saveGame(const platform::Value&, const platform::Value&, const platform::Value&,
                  const platform::Value&, const platform::Value&) override {}
    void saveOtherLevel(const platform::Value&, const platform::Value&, const platform::Value&,
                        const platform::Value&) override {}
    void resetGame(bool, int) override {}
    // The only call that is recorded; the disk-save tests read this count.
    void saveToDisk() override { ++diskSaves; }
    platform::ArrayRef progressArray() const override { return progress; }
    // A fixed game id, so every test sees the same game.
    int gameID() const override { return 6; }
    // Returns the editable platformCode field, so a test can change the platform it reports.
    int onMobile() const override { return platformCode; }
    bool high_performance() const override { return false; }
    void set_high_performance(bool) override {}
    double mouseX() const override { return 0; }
    double mouseY() const override { return 0; }
    // Removes nothing and always gives null back.
    platform::DisplayObjectRef removeChild(const platform::DisplayObject*) override { return nullptr; }
    void trackThis(const platform::Value&, const platform::Value&, int) override {}

    int diskSaves = 0;
    int platformCode = 2;
    // A ten-entry array of zeros, made once per document and handed out as the same reference each
    // time.
    platform::ArrayRef progress = platform::Array::filled(10, 0);
};

}  // namespace roomtest
