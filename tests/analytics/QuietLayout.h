/*
 * Gives every ILayout call an empty body, so a test layout can derive from it and write only the
 * calls it needs.
 */
#pragma once
// A debug panel that shows nothing; a test overrides the calls it watches.
#include <string>

#include "analytics/ILayout.h"

struct QuietLayout : analytics::ILayout {
    void init() override {}
    void destroy() override {}
    void addToStage(const platform::ObjectRef&) override {}
    void addToPanel(const std::string&, const platform::ObjectRef&) override {}
    void bringToFront(const platform::ObjectRef&) override {}
    // This is the one call that answers something: it reports the panel as available.
    bool isAvailable() override { return true; }
    void createVisualDebug() override {}
    void createPanel(const std::string&, unsigned, unsigned) override {}
    void createInfo(const std::string&) override {}
    void createWarning(const std::string&) override {}
    void createAlert(const std::string&) override {}
    void createFailureAlert(const std::string&) override {}
    void createSuccessAlert(const std::string&) override {}
    // The GIFRequest pointer is neither kept nor read.
    void createGIFRequestAlert(const std::string&, const std::string&, analytics::GIFRequest*) override {}
};
