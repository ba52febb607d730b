#pragma once
// A short-lived strip of progress text at the top of the panel, square on the top edge.
// It closes itself when its time is up or when a link "hide" in its text is clicked.

#include <memory>
#include <string>

#include "analytics/visual/Label.h"
#include "platform/time/Timer.h"

namespace analytics {

class Info : public Label {
public:
    explicit Info(std::string text = "", int timeout = 3000);
    ~Info() override;

    // Removes the strip from its parent.
    void close();
    void onLink(const std::string& link) override;

protected:
    void attach() override;

private:
    int timeout_;
    std::shared_ptr<platform::Timer> timer_;
};

}  // namespace analytics
