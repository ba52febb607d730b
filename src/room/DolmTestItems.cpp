// Items of the view: collecting the world's item clips, the press and release of an item, the
// pick-up into the strip, the squash animation, and the frames and states the worlds set.
#include <algorithm>
#include <cmath>

#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/time/RandomSource.h"
#include "room/DolmTest.h"
#include "room/ItemName.h"
#include "room/Nearest.h"
#include "shell/Document.h"
#include "shell/ItemStateGrid.h"
#include "shell/Sounds.h"
#include "shell/WorldStateGrid.h"
#include "tween/Back.h"
#include "tween/Tween.h"
#include "tween/TweenKeys.h"

namespace room {

namespace key = tween::key;

using platform::MovieClipRef;
using platform::Value;

namespace {

// `itemArray_` starts with this many null entries per view; a higher item number grows it.
constexpr std::size_t kItemSlots = 117;
constexpr int kGameWithSmallItems = 1;

// Reads the `num` property that `fillItemArray` stores. A clip that was never collected gives -1.
int itemNumber(const platform::MovieClip& item) {
    const Value n = item.get("num");
    return n.isNumber() ? platform::toInt32(n.asNumber()) : -1;
}

}  // namespace

double DolmTest::itemState(int view, int item) const {
    return shell::ItemStateGrid(setItemArray_).at(view, item);
}

// Each child whose name gives an item number is stored at that index and tagged with its start
// scale, number, position and whether it can be picked up. Without a document, game 6 is assumed.
// Example of the pick-up rule: item 15 on ceiling view 5 is collectable in game 1 but not game 2,
// which needs above 20 on views past 4, and item 51 is collectable anywhere.
void DolmTest::fillItemArray(const WorldRef& world) {
    itemArray_.assign(kItemSlots, nullptr);
    if (!world) return;
    auto doc = document();
    const int gameID = doc ? doc->gameID() : 6;
    for (int i = 0; i < world->numChildren(); ++i) {
        auto item = std::dynamic_pointer_cast<platform::MovieClip>(world->getChildAt(i));
        if (!item) continue;
        const auto number = itemNumberOf(item->name());
        if (!number) continue;
        const int num = *number;
        if (static_cast<std::size_t>(num) >= itemArray_.size()) itemArray_.resize(num + 1);
        itemArray_[num] = item;
        item->set("startScale", Value(item->scaleX()));
        item->set("num", Value(num));
        const bool collectable = (num > 10 && currentPos_ > 4 && gameID <= kGameWithSmallItems) ||
                                 (num > 20 && currentPos_ > 4) || num > 50;
        item->set("getThis", Value(collectable));
        item->set("itemNum", Value(num));
        item->stop();
        // Positions are rounded before being stored as the start point that later animations
        // return to.
        item->setX(nearest(item->x()));
        item->setY(nearest(item->y()));
        item->set("startX", Value(item->x()));
        item->set("startY", Value(item->y()));
        const double state = itemState(currentPos_, num);
        // A negative stored state removes the clip from the world, so the next child now sits at
        // index i and the loop steps back to read it.
        if (state < 0) {
            destroyItem(item);
            --i;
        } else if (state > 0) {
            item->gotoAndStop(platform::toInt32(state));
        } else {
            // A first visit records state 1, so the item counts as seen on later builds.
            shell::ItemStateGrid(setItemArray_).set(currentPos_, num, 1);
        }
    }
}

MovieClipRef DolmTest::itemAt(double x, double y) const {
    for (std::size_t first : {std::size_t{10}, std::size_t{0}}) {
        for (std::size_t i = first; i < itemArray_.size(); ++i) {
            const auto& item = itemArray_[i];
            if (item && item->hitTestPoint(x, y, true)) return item;
        }
    }
    return nullptr;
}

void DolmTest::clickItem(bool up) {
    const auto item = itemAt(platform::Stage::pointerX(), platform::Stage::pointerY());
    if (!item) return;
    // The hit clip comes from `itemArray_`, so its index is found there.
    const auto index = std::find(itemArray_.begin(), itemArray_.end(), item) - itemArray_.begin();
    hitItem(static_cast<int>(index), item, up);
}

void DolmTest::hitItem(int, const MovieClipRef& item, bool up) {
    if (!item) return;
    // While the black layer is more than half opaque, touches reach no item.
    if (blackLayer_ && blackLayer_->alpha() > 0.5) {
        platform::trace("blockHit");
        return;
    }
    const bool collectable = item->get("getThis").toBoolean();
    // On press, a fixed item plays the bump kind the world picks, while a collectable one is
    // bounced back. The previous pressed item is released, and the world hears of the press with
    // the selected item number.
    if (!up) {
        if (!collectable)
            makeBump(item, wereld_ ? wereld_->whatClick(currentPos_, item) : 0);
        else
            bumpOut(item, false);
        if (clickedItem_) bumpOut(clickedItem_, false);
        clickedItem_ = item;
        if (auto world = wereld_) world->hitItem(currentPos_, item, false, strip_.selectedNum());
        return;
    }
    // On release, a collectable item goes into the strip only when a slot is free; anything else
    // is bounced back and the world hears of the release.
    if (collectable) {
        if (!hasFreeSlot()) {
            // Nothing is taken out of the view that the strip cannot hold.
            platform::trace("inventory full: item " + std::to_string(itemNumber(*item)) + " stays in view " +
                            std::to_string(currentPos_));
            bumpOut(item, false);
            return;
        }
        getItem(item);
        return;
    }
    bumpOut(item, false);
    if (auto world = wereld_) world->hitItem(currentPos_, item, true, strip_.selectedNum());
}

// The item rises 30 pixels over 0.3 s, then moves to the strip. The view is captured now, so the
// removal is recorded on the view it was taken from even if another view has been built since. A
// clip gone in the meantime is skipped.
void DolmTest::getItem(const MovieClipRef& item) {
    shell::Sounds::current().playSound("pop", 0.3);
    std::weak_ptr<platform::MovieClip> weakItem = item;
    const int view = currentPos_;
    tween::Tween::to(item, 0.3,
                     {key::y(item->y() - 30), key::ease(tween::Back::easeOut),
                      key::onComplete(guarded([weakItem, view](DolmTest& e) {
                          if (auto clip = weakItem.lock()) e.gotoInvent(clip, view);
                      }))});
}

void DolmTest::gotoInvent(const MovieClipRef& item, int view) {
    if (!item) return;
    destroyItemOn(item, view);
    const Value itemNum = item->get("itemNum");
    // `itemNum` is preferred, and `num` is the fallback.
    setInventory(itemNum.isNumber() ? platform::toInt32(itemNum.asNumber()) : itemNumber(*item), true, -1);
}

// The squash shrinks for tall items. For example, height 150 gives f 0.5, so with rest scale 1,
// kind 0 tweens to scaleX 1.05 and scaleY 0.85. Kind 5 is kind 0 with a random 0.2 to 0.3 s
// length, and unknown kinds do nothing. After a 0.1 s delay, and without overwriting other tweens,
// the completion forces the item back.
void DolmTest::makeBump(const MovieClipRef& item, int kind) {
    if (!item) return;
    const double height = item->height();
    const double f = height > 200 ? 0.2 : height > 100 ? 0.5 : 1;
    if (item->get("startScale").isNullish()) item->set("startScale", Value(item->scaleX()));
    const double rest = item->get("startScale").toNumber();
    double seconds = 0.2;
    platform::ObjectRef vars;
    switch (kind) {
        case 5:
            seconds = 0.2 + platform::random() * 0.1;
            [[fallthrough]];
        case 0:
            vars = tween::makeVars({key::scaleX(rest + 0.1 * f), key::scaleY(rest - 0.3 * f)});
            break;
        case 3:
            vars = tween::makeVars({key::scaleX(rest + 0.1 * f)});
            break;
        case 4:
            vars = tween::makeVars({key::scaleY(rest + 0.1 * f)});
            break;
        default:
            return;
    }
    std::weak_ptr<platform::MovieClip> weakItem = item;
    vars->set("delay", Value(0.1));
    vars->set("overwrite", Value("none"));
    vars->set("onComplete", Value(guarded([weakItem](DolmTest& e) {
                  if (auto clip = weakItem.lock()) e.bumpOut(clip, true);
              })));
    item->set("bumping", Value(true));
    tween::Tween::to(item, seconds, vars);
}

void DolmTest::destroyItem(const MovieClipRef& item) {
    destroyItemOn(item, currentPos_);
}

// The state becomes `kRemoved` unless it is already -2 or lower, which is left as it stands. The
// array slot is cleared only when it still holds this very clip.
void DolmTest::destroyItemOn(const MovieClipRef& item, int view) {
    if (!item) return;
    // The item leaves its own parent and its own view's state, whatever is on show now.
    if (auto* parent = item->parent()) parent->removeChild(item.get());
    const int num = itemNumber(*item);
    if (num < 0) return;
    if (static_cast<std::size_t>(num) < itemArray_.size() && itemArray_[num] == item)
        itemArray_[num] = nullptr;
    if (itemState(view, num) > -2)
        shell::ItemStateGrid(setItemArray_).set(view, num, shell::ItemStateGrid::kRemoved);
}

void DolmTest::setFrame(const MovieClipRef& item, const Value& frame, int view) {
    if (!item) {
        platform::trace("setFrame: no item");
        return;
    }
    const int num = itemNumber(*item);
    if (num < 0) {
        platform::trace("setFrame: " + item->name() + " is not an item");
        return;
    }
    const double n = frame.toNumber();
    // Only a call without a view touches the clip. A negative frame fades the item out over 0.6 s
    // before removing it from that view, and the fade starts only from full opacity, so a repeat
    // call during a fade adds none. In every case the frame is stored as an int and the game is
    // saved in memory.
    if (view < 0) {
        view = currentPos_;
        if (n < 0) {
            if (item->alpha() >= 1) {
                std::weak_ptr<platform::MovieClip> weakItem = item;
                tween::Tween::to(item, 0.6,
                                 {key::alpha(0), key::onComplete(guarded([weakItem, view](DolmTest& e) {
                                      if (auto clip = weakItem.lock()) e.destroyItemOn(clip, view);
                                  }))});
            }
        } else {
            item->gotoAndStop(frame);
        }
    }
    shell::ItemStateGrid(setItemArray_).set(view, num, platform::toInt32(n));
    if (auto doc = document())
        doc->saveGame(levelNum_, setItemArray_, worldInfoArray_, strip_.inventNumArray(), currentPos_);
}

// With no view given, the item must be on show and is switched at once. The state is stored for
// `view`, and also for `view2` when that is 0 or above.
void DolmTest::setOtherFrame(int number, const Value& frame, int view, int view2) {
    if (view < 0) {
        const bool present =
            number >= 0 && static_cast<std::size_t>(number) < itemArray_.size() && itemArray_[number];
        if (!present) {
            platform::trace("setOtherFrame: no item " + std::to_string(number) + " on view " +
                            std::to_string(currentPos_));
            return;
        }
        view = currentPos_;
        itemArray_[number]->gotoAndStop(frame);
    }
    shell::ItemStateGrid items(setItemArray_);
    const int state = platform::toInt32(frame.toNumber());
    items.set(view, number, state);
    if (view2 >= 0) items.set(view2, number, state);
}

// The view argument is ignored. Only a clip on show is played, and nothing is stored.
void DolmTest::playItem(int number, const Value& frame, int) {
    if (number < 0 || static_cast<std::size_t>(number) >= itemArray_.size() || !itemArray_[number]) return;
    itemArray_[number]->gotoAndPlay(frame);
}

// Writes only the world-state grid, for the view on show when no view is given.
void DolmTest::saveWorldInfo(int index, const Value& value, int view) {
    shell::WorldStateGrid(worldInfoArray_).setValue(view < 0 ? currentPos_ : view, index, value);
}

}  // namespace room
