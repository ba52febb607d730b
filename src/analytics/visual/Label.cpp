/*
 * Implements the base text widget: an HTML text field over a background shape. Text is kept both
 * as plain text_ and as html_, a chain of spans classed by tag, so appendText can add runs with
 * their own style. Every change rewrites the field, redraws the background and resizes. attach
 * wires link clicks to the virtual onLink, and dispose unwires them.
 */
#include "analytics/visual/Label.h"

#include <cmath>

#include "analytics/visual/Background.h"
#include "analytics/visual/Style.h"
#include "platform/core/Session.h"
#include "platform/events/TextEvent.h"
#include "platform/value/Function.h"

namespace analytics {

namespace {

// Instance names number the labels of a run: the count starts again with each session.
struct LabelCount {
    static constexpr platform::SessionTier kSessionTier = platform::SessionTier::Game;
    unsigned next = 0;
};

unsigned nextLabelNumber() {
    return platform::Session::current().part<LabelCount>().next++;
}

}  // namespace

namespace {
std::string span(const std::string& tag, const std::string& value) {
    return "<span class=\"" + tag + "\">" + value + "</span>";
}
}  // namespace

Label::Label(std::string text, std::string tag, std::uint32_t color, const Align* align, bool stick)
    : stickToEdge(stick),
      color_(color != 0 ? color : Style::backgroundColor),
      background_(std::make_shared<platform::Shape>()),
      textField_(std::make_shared<platform::TextField>()),
      text_(std::move(text)),
      tag_(std::move(tag)) {
    // A colour of 0 selects the style's background colour.
    setName("Label" + std::to_string(nextLabelNumber()));
    // A null alignment becomes Align::none, which keeps all four corners rounded.
    alignement = align ? align : &Align::none;
}

void Label::attach() {
    UISprite::attach();
    static const char link = 0;
    auto me = self<Label>();
    textField_->addEventListener(platform::TextEvent::LINK,
                                 platform::Function::bind<Label>(me, &link, [](Label& l, platform::Args a) {
                                     if (!a.empty())
                                         if (auto e = a[0].as<platform::TextEvent>()) l.onLink(e->text());
                                     return platform::Value();
                                 }));
}

void Label::layout() {
    // Auto-sizing makes the field's size follow its text, which draw then reads.
    textField_->setAutoSize(platform::TextField::AutoSize::Left);
    textField_->setSelectable(selectable);
    textField_->setMultiline(true);
    textField_->setStyleSheet(Style::sheet());
    // The text is set after the style sheet so that the first render uses it.
    setText(text_);
    // The background is added before the field so that the text is drawn above it.
    addChild(background_);
    addChild(textField_);
}

std::string Label::text() const {
    return textField_->text();
}

void Label::setText(const std::string& value) {
    // An empty value re-renders the current text under the current tag, which setTag relies on.
    // Because text_ includes appended runs, they are then wrapped in a single span and lose their
    // own tag.
    const std::string v = value.empty() ? text_ : value;
    html_ = span(tag_, v);
    textField_->setHtmlText(html_);
    text_ = v;
    draw();
    resize();
}

void Label::appendText(const std::string& value, const std::string& newtag) {
    // Empty values are ignored, so no empty span is added.
    if (value.empty()) return;
    html_ += span(newtag.empty() ? tag_ : newtag, value);
    textField_->setHtmlText(html_);
    text_ += value;
    draw();
    resize();
}

void Label::setTag(const std::string& tag) {
    tag_ = tag;
    setText("");
}

// The base label ignores links; Alert and Info override this.
void Label::onLink(const std::string&) {}

void Label::draw() {
    platform::Graphics& g = background_->graphics();
    g.clear();
    g.beginFill(color_, 1);
    double W = textField_->width();
    // A nonzero forcedWidth replaces the field's width, while the height always follows the field.
    if (forcedWidth() != 0) W = forcedWidth();
    const double H = textField_->height();
    // Negative sizes are clamped before the unsigned conversion. A resulting 0 makes drawRounded
    // use the label's current size instead.
    Background::drawRounded(*this, g, static_cast<unsigned>(std::max(0.0, W)),
                            static_cast<unsigned>(std::max(0.0, H)));
    g.endFill();
}

void Label::dispose() {
    static const char link = 0;
    auto me = self<Label>();
    textField_->removeEventListener(
        platform::TextEvent::LINK,
        platform::Function::bind<Label>(me, &link, [](Label&, platform::Args) { return platform::Value(); }));
    UISprite::dispose();
}

}  // namespace analytics
