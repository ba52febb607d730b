#pragma once
// The scrolling log at the bottom of the debug panel: every message shown is also written here;
// the last `maxLines` lines are visible and the arrow keys scroll through the rest.

#include <string>
#include <vector>

#include "analytics/visual/Label.h"

namespace analytics {

class Debug : public Label {
public:
    explicit Debug(std::uint32_t color = 0, const Align* alignement = nullptr, bool stickToEdge = false);

    // No wider than 540, nor than its parent.
    unsigned forcedWidth() const override;
    void write(const std::string& message, bool bold = false);
    void writeBold(const std::string& message) { write(message, true); }
    // Key code 40 (arrow down) scrolls down, 38 (arrow up) up.
    void onKey(int keyCode);
    void close() { dispose(); }
    void dispose() override;

    const std::vector<std::string>& lines() const { return lines_; }
    int offset() const { return linediff_; }

    unsigned maxLines = 16;

protected:
    void attach() override;

private:
    std::vector<std::string> getLinesToDisplay(int direction);
    void show(const std::vector<std::string>& lines);

    unsigned preferredForcedWidth_ = 540;
    int linediff_ = 0;
    std::vector<std::string> lines_;
};

}  // namespace analytics
