#pragma once
// The tracker's visual debug panel on the stage of the tracker's display object: one main panel
// "analytics" with the scrolling log at its bottom, and a widget inside it for every message the
// debug configuration forwards. Infos, warnings and hit confirmations show one at a time (the
// others wait in order); alerts stack. The show/hide key toggles the panel, the destroy key
// removes it for good.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "analytics/DebugConfiguration.h"
#include "analytics/ILayout.h"
#include "analytics/visual/Debug.h"
#include "analytics/visual/Panel.h"
#include "platform/display/DisplayObject.h"

namespace analytics {

class Layout : public ILayout, public std::enable_shared_from_this<Layout> {
public:
    Layout(const DebugConfigurationRef& debug, const std::shared_ptr<platform::DisplayObject>& display);

    void init() override;
    void destroy() override;
    void addToStage(const platform::ObjectRef& visual) override;
    void addToPanel(const std::string& name, const platform::ObjectRef& visual) override;
    void bringToFront(const platform::ObjectRef& visual) override;
    bool isAvailable() override;
    void createVisualDebug() override;
    void createPanel(const std::string& name, unsigned width, unsigned height) override;
    void createInfo(const std::string& message) override;
    void createWarning(const std::string& message) override;
    void createAlert(const std::string& message) override;
    void createFailureAlert(const std::string& message) override;
    void createSuccessAlert(const std::string& message) override;
    void createGIFRequestAlert(const std::string& message, const std::string& requestUrl,
                               GIFRequest* ref) override;

    // Cuts every line longer than the width (0: 85 characters) into pieces of that width.
    std::string filterMaxChars(const std::string& message, int maxCharPerLine = 0) const;
    void onKey(int keyCode);

    std::shared_ptr<Debug> visualDebug;
    const std::shared_ptr<Panel>& mainPanel() const { return mainPanel_; }
    bool hasInfo() const { return hasInfo_; }
    bool hasWarning() const { return hasWarning_; }
    bool hasGRAlert() const { return hasGRAlert_; }
    std::size_t queuedInfos() const { return infoQueue_.size(); }
    std::size_t queuedWarnings() const { return warningQueue_.size(); }
    std::size_t queuedGRAlerts() const { return GRAlertQueue_.size(); }

private:
    using HeldRequest = std::tuple<std::string, std::string, std::weak_ptr<GIFRequest>>;
    void clearInfo();
    void clearWarning();
    void clearGRAlert();
    void showGIFRequestAlert(const std::string& message, const std::string& requestUrl,
                             const std::weak_ptr<GIFRequest>& ref);
    void listenForRemoval(const platform::DisplayObjectRef& widget, const char* key,
                          void (Layout::*handler)());
    platform::Stage* stage() const;

    int maxCharPerLine_ = 85;
    bool hasInfo_ = false, hasDebug_ = false, hasWarning_ = false, hasGRAlert_ = false;
    std::weak_ptr<platform::DisplayObject> display_;
    std::vector<std::string> infoQueue_, warningQueue_;
    std::shared_ptr<Panel> mainPanel_;
    std::vector<HeldRequest> GRAlertQueue_;
    std::weak_ptr<DebugConfiguration> debug_;
};

}  // namespace analytics
