/*
 * Draws a collapsible panel from four shapes stacked in a fixed order and clipped by a rounded
 * mask. Widgets go into the content sprite. A click on the title collapses the panel to the
 * title's size, and another click expands it again. The full size is saved while the panel is
 * collapsed and restored on every draw. Disposing removes the click listener with the same key
 * that attach used.
 */
#include "analytics/visual/Panel.h"

#include <cmath>

#include "analytics/visual/Background.h"
#include "analytics/visual/Style.h"
#include "platform/events/MouseEvent.h"
#include "platform/value/Function.h"

namespace analytics {

namespace {
const char kToggle = 0;
}

// A colour of 0 falls back to the Style default.
Panel::Panel(std::string name, unsigned width, unsigned height, std::uint32_t backgroundColor,
             std::uint32_t borderColor, double alpha, const Align* align, bool stick)
    : baseAlpha(alpha),
      stickToEdge_(stick),
      borderColor_(borderColor != 0 ? borderColor : Style::borderColor),
      backgroundColor_(backgroundColor != 0 ? backgroundColor : Style::backgroundColor),
      data_(UISprite::make<UISprite>()),
      mask_(std::make_shared<platform::Sprite>()),
      background_(std::make_shared<platform::Shape>()),
      border_(std::make_shared<platform::Shape>()),
      name_(std::move(name)) {
    setName(name_);
    setMouseEnabled(false);
    setForcedWidth(width);
    setForcedHeight(height);
    data_->setForcedWidth(width);
    data_->setForcedHeight(height);
    data_->setMouseEnabled(false);
    title_ = UISprite::make<Label>(name_, "uiLabel", 0xFFFFFF, &Align::topLeft, stickToEdge_);
    title_->setButtonMode(true);
    title_->setMouseChildren(false);
    // With zero top and left margins, the top-left title sits in the panel's corner.
    title_->margin.top = 0;
    title_->margin.left = 0;
    mask_->setButtonMode(true);
    mask_->setUseHandCursor(true);
    mask_->setMouseEnabled(false);
    mask_->setMouseChildren(false);
    // A null alignment becomes Align::none, which makes resize leave the panel where it is.
    alignement = align ? align : &Align::none;
}

void Panel::attach() {
    UISprite::attach();
    auto me = self<Panel>();
    title_->addEventListener(platform::MouseEvent::CLICK,
                             platform::Function::bind<Panel>(me, &kToggle, [](Panel& p, platform::Args) {
                                 p.onToggle();
                                 return platform::Value();
                             }));
}

void Panel::setStickToEdge(bool on) {
    stickToEdge_ = on;
    title_->stickToEdge = on;
}

void Panel::layout() {
    // Adding the children in this order sets the drawing order: background, content, title,
    // border, then the mask that clips them all.
    update();
    addChild(background_);
    addChild(data_);
    addChild(title_);
    addChild(border_);
    addChild(mask_);
    setMask(mask_);
}

void Panel::update() {
    draw();
    // The alpha is applied only below 1, so a base alpha of 1 or more leaves the shapes at their
    // current alpha.
    if (baseAlpha < 1) {
        background_->setAlpha(baseAlpha);
        border_->setAlpha(baseAlpha);
    }
}

void Panel::draw() {
    // Restoring the saved size first makes an expand return to the full size. Once a size has been
    // saved, every later draw restores it.
    if (savedW_ != 0 && savedH_ != 0) {
        setForcedWidth(savedW_);
        setForcedHeight(savedH_);
    }
    unsigned W = 0, H = 0;
    // When collapsing, the full size is saved and the panel shrinks to the title. For example, a
    // 780x580 panel with a 120x18 title becomes 120x18, and 780x580 is kept for the expand.
    if (colapsed_) {
        W = static_cast<unsigned>(std::max(0.0, title_->width()));
        H = static_cast<unsigned>(std::max(0.0, title_->height()));
        savedW_ = forcedWidth();
        savedH_ = forcedHeight();
        setForcedWidth(W);
        setForcedHeight(H);
    } else {
        W = forcedWidth();
        H = forcedHeight();
    }
    platform::Graphics& bg = background_->graphics();
    bg.clear();
    bg.beginFill(backgroundColor_, 1);
    Background::drawRounded(*this, bg, W, H);
    bg.endFill();
    platform::Graphics& area = data_->graphics();
    area.clear();
    // An alpha of 0 draws nothing visible but gives the content sprite a shape of the panel's
    // size.
    area.beginFill(backgroundColor_, 0);
    Background::drawRounded(*this, area, W, H);
    area.endFill();
    platform::Graphics& line = border_->graphics();
    line.clear();
    line.endFill();  // an outline only: this stand-in's graphics fill until told otherwise
    line.lineStyle(0.1, borderColor_, 1);
    Background::drawRounded(*this, line, W, H);
    line.lineStyle();
    platform::Graphics& mask = mask_->graphics();
    mask.clear();
    mask.beginFill(backgroundColor_, 1);
    // The mask is one pixel larger than the other shapes in each direction.
    Background::drawRounded(*this, mask, W + 1, H + 1);
    mask.endFill();
}

void Panel::addData(const platform::DisplayObjectRef& child) {
    data_->addChild(child);
}

void Panel::onToggle() {
    // Reads the flag before flipping it, so expanding shows the content and collapsing hides it.
    data_->setVisible(colapsed_);
    colapsed_ = !colapsed_;
    update();
    resize();
}

void Panel::close() {
    // Disposes first, then leaves the parent, which fires REMOVED_FROM_STAGE for the panel.
    dispose();
    if (auto* p = parent()) p->removeChild(this);
}

void Panel::dispose() {
    auto me = self<Panel>();
    // The listener is found by panel and key, so the no-op body here does not matter.
    title_->removeEventListener(platform::MouseEvent::CLICK,
                                platform::Function::bind<Panel>(
                                    me, &kToggle, [](Panel&, platform::Args) { return platform::Value(); }));
    UISprite::dispose();
}

}  // namespace analytics
