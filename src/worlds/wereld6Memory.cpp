// The memory game of view 13: twelve cards dealt face up, turned down after five seconds, then
// uncovered in pairs. Solving it wakes the brain and orders a dolm from the machine of view 3.
// The game lives in dynamic fields of the board clip, so a rebuilt view starts a fresh board.
#include <string>

#include "platform/time/RandomSource.h"
#include "platform/value/Value.h"
#include "room/WorldHost.h"
#include "tween/Back.h"
#include "tween/Tween.h"
#include "tween/TweenKeys.h"
#include "worlds/ClipFields.h"
#include "worlds/PuzzleTimer.h"
#include "worlds/wereld6.h"

namespace key = tween::key;

namespace worlds {

using platform::Array;
using platform::ArrayRef;
using platform::MovieClip;
using platform::MovieClipRef;
using platform::Value;

namespace {

// Cards are dealt in pairs, so twelve cards use six of the eight shuffled pictures. The other two
// stay in keuzeArray.
constexpr int kCards = 12;
constexpr int kPictures = 8;
// Board frames.
constexpr int kBoardIdle = 1, kMemorising = 2, kPlaying = 3, kSolved = 5, kSolvedShifted = 6;

// Cards are found by name: "c" followed by the index, c0 to c11.
MovieClipRef card(const MovieClipRef& board, int index) {
    return board->child<MovieClip>(std::string("c").append(std::to_string(index)));
}

// A missing field gives a fresh empty array that is not stored on the board, so any change to it
// is lost.
ArrayRef arrayField(const MovieClipRef& board, const char* name) {
    auto list = board->get(name).asArray();
    return list ? list : std::make_shared<Array>();
}

// Gives 0 until memoryReset has run, so a board that was never reset checks no cards.
int cardCount(const MovieClipRef& board) {
    auto places = board->get("placeArray").asArray();
    return places ? static_cast<int>(places->length()) : 0;
}

// The shifting panel of view 13 (item 5) moved aside: the second picture set is dealt.
bool panelShifted(const wereld6& world) {
    auto panel = world.item(5);
    return panel && panel->currentFrame() >= 2;
}

}  // namespace

// The board frame chooses what a click does: idle deals, playing turns cards, and solved leads
// back to view 3 once the picture has fully faded in.
void wereld6::clickMemory(const MovieClipRef& board, int selected) {
    (void)selected;
    auto engine = this->engine();
    if (!engine || !board) return;
    const int frame = board->currentFrame();
    auto picture = board->child<MovieClip>("overDolm");

    if (frame >= kSolved && picture && picture->alpha() >= 1) {
        const bool shifted = panelShifted(*this);
        if (auto panel = item(5)) engine->setOtherFrame(1, shifted ? 7 : 4);
        if (auto brain = item(1))
            if (auto glow = brain->requireChild<platform::DisplayObject>("binnen")) glow->setAlpha(0);
        // The order is written only while the machine state of view 3 is 0 or less. A pending or
        // delivered dolm is never overwritten; 12 orders the black dolm and 2 the white one.
        if (worldInfo(3, 10) <= 0) setWorldInfo(3, 10, shifted ? 12 : 2);
        engine->moveRoom(3, -1, true);
    } else if (frame == kBoardIdle) {
        memoryReset(board);
        board->gotoAndStop(kMemorising);
        makeCard(board);
    } else if (frame == kPlaying && clips::flag(*board, "locked")) {
        memoryReset(board);
    } else if (frame == kPlaying) {
        const int count = cardCount(board);
        for (int z = 0; z < count; ++z) {
            auto c = card(board, z);
            // Only face-down cards under the click turn over.
            if (!c || c->currentFrame() > 1 || !clickedOn(c)) continue;
            c->gotoAndStop(2);
            playSound(platform::random() * 2 < 1 ? "woosh3" : "woosh4");
            engine->makeBump(c, 5);
            auto object = c->child<MovieClip>("object");
            const int p = object ? object->currentFrame() : 0;
            // "object" holds the picture waiting for its partner, or -1 when no card is waiting.
            const double waiting = clips::number(*board, "object", -1);
            if (p == waiting) {
                // The pair is complete: both cards stay face up for good.
                c->set("matched", Value(true));
                if (auto partner = card(board, platform::toInt32(clips::number(*board, "objectCard", -1))))
                    partner->set("matched", Value(true));
                board->set("object", Value(-1));
            } else if (waiting > 0) {
                board->set("locked", Value(true));
                engine->createParticle(Value("particleRed"), 600, 600, true, "fadeOut");
                playSound("error");
            } else {
                // This is the first card of a pair: its picture and index are kept for the match.
                board->set("object", Value(p));
                board->set("objectCard", Value(z));
            }
        }
        // Won only when every dealt card has been turned and matched: cards still face up from
        // the deal, or a card turned again while others show their faces, do not count.
        int dealt = 0, matched = 0;
        auto places = arrayField(board, "placeArray");
        for (int z = 0; z < count; ++z) {
            auto c = card(board, z);
            // A place above 0 marks a card that makeCard has dealt.
            if (!c || places->at(static_cast<std::size_t>(z)).toNumber() <= 0) continue;
            ++dealt;
            if (clips::flag(*c, "matched") && c->currentFrame() >= 2) ++matched;
        }
        // Requiring dealt above 0 keeps a board that was never dealt from counting as won.
        if (dealt > 0 && matched == dealt) memoryWin(board);
    }
}

void wereld6::memoryReset(const MovieClipRef& board) {
    auto places = std::make_shared<Array>();
    for (int i = 0; i < kCards; ++i) places->push(Value(0));
    board->set("placeArray", Value(places));
    // The order is created once as 0 to 11; every later reset reshuffles the previous order.
    if (!board->get("volgordeArray").asArray()) {
        auto order = std::make_shared<Array>();
        for (int i = 0; i < kCards; ++i) order->push(Value(i));
        board->set("volgordeArray", Value(order));
    }
    auto pictures = std::make_shared<Array>();
    for (int i = 1; i <= kPictures; ++i) pictures->push(Value(i));
    // The pictures are refilled as 1 to 8 and shuffled on each reset.
    board->set("keuzeArray", Value(shuffleArray(pictures)));
    board->set("volgordeArray", Value(shuffleArray(arrayField(board, "volgordeArray"))));
    // A new deal: flips still pending from an earlier deal find it changed and do nothing.
    board->set("deal", Value(clips::number(*board, "deal") + 1));
    playSound("electro");

    auto engine = this->engine();
    for (int x = 0; x < kCards; ++x) {
        auto c = card(board, x);
        if (!c) continue;
        // A card still face up gets a bump before it is turned down.
        if (c->currentFrame() == 2 && engine) engine->makeBump(c, 5);
        c->gotoAndStop(1);
        c->set("matched", Value(false));
        // The first reset records each card's position, and later resets move it back there after
        // memoryWin has flown it away.
        if (!clips::hasNumber(*c, "startX")) c->set("startX", Value(c->x()));
        if (!clips::hasNumber(*c, "startY")) c->set("startY", Value(c->y()));
        c->setX(c->get("startX").asNumber());
        c->setY(c->get("startY").asNumber());
    }
    board->gotoAndStop(kBoardIdle);
    // With lastObject at -1, the first card of the next deal draws a new picture.
    board->set("lastObject", Value(-1));
    board->set("lastAchtergrond", Value(-1));
    board->set("object", Value(-1));
    board->set("objectCard", Value(-1));
    board->set("locked", Value(false));
}

// Each call deals the first card in volgordeArray order whose place is still 0, marks it, and
// calls itself. The call after the twelfth card finds none and returns.
void wereld6::makeCard(const MovieClipRef& board) {
    auto order = arrayField(board, "volgordeArray");
    auto places = arrayField(board, "placeArray");
    for (std::size_t d = 0; d < order->length(); ++d) {
        const int index = platform::toInt32(order->at(d).toNumber());
        auto c = card(board, index);
        if (!c || places->at(static_cast<std::size_t>(index)).toNumber() > 0) continue;

        c->setScaleX(0);
        c->setScaleY(0);
        tween::Tween::to(c, 0.5 + 0.5 * platform::random(),
                         {key::scaleX(0.5), key::scaleY(0.5), key::ease(tween::Back::easeOut)});

        auto object = c->requireChild<MovieClip>("object");
        auto background = c->requireChild<MovieClip>("achtergrond");
        // The cards alternate: one draws a picture and the next reuses it. Consecutive cards in
        // the shuffled order therefore form a pair.
        if (clips::number(*board, "lastObject", -1) < 0) {
            auto pictures = arrayField(board, "keuzeArray");
            int s = pictures->length() > 0 ? platform::toInt32(pictures->at(0).toNumber()) : 1;
            if (pictures->length() > 0) pictures->items().erase(pictures->items().begin());
            // With the panel shifted, pictures use frames 9 to 16 instead of 1 to 8.
            if (panelShifted(*this)) s += kPictures;
            if (background) background->gotoAndStop(s);
            if (object) object->gotoAndStop(s);
            board->set("lastAchtergrond", Value(s));
            board->set("lastObject", Value(s));
        } else {
            if (object) object->gotoAndStop(platform::toInt32(clips::number(*board, "lastObject", 1)));
            if (background)
                background->gotoAndStop(platform::toInt32(clips::number(*board, "lastAchtergrond", 1)));
            board->set("lastObject", Value(-1));
        }
        places->put(static_cast<std::size_t>(index), Value(1));
        c->gotoAndStop(2);

        // The card turns face down 5 to 6 seconds after it was dealt.
        std::weak_ptr<MovieClip> weakBoard = board, weakCard = c;
        const double deal = clips::number(*board, "deal");
        // The timer captures the deal count. A reset in between raises the count, so this flip is
        // skipped.
        startTimer(5 + platform::random(), connections_.guard([this, weakBoard, weakCard, deal] {
            auto b = weakBoard.lock();
            if (b && clips::number(*b, "deal") == deal) flipCard(b, weakCard.lock());
        }));
        makeCard(board);
        return;
    }
}

// The first card to turn down moves the board to playing, while other cards may still be face up.
void wereld6::flipCard(const MovieClipRef& board, const MovieClipRef& c) {
    if (!board || !c) return;
    if (board->currentFrame() == kMemorising) board->gotoAndStop(kPlaying);
    c->gotoAndStop(1);
}

// Puts each item at the back or the front at random. For example, [1,2,3] with back, front, back
// gives [2,1,3]. A null list gives an empty array.
ArrayRef wereld6::shuffleArray(const ArrayRef& list) {
    auto shuffled = std::make_shared<Array>();
    if (!list) return shuffled;
    for (const Value& v : list->items()) {
        if (platform::random() * 2 < 1)
            shuffled->push(v);
        else
            shuffled->items().insert(shuffled->items().begin(), v);
    }
    return shuffled;
}

void wereld6::memoryWin(const MovieClipRef& board) {
    auto engine = this->engine();
    if (!engine) return;
    // Frame 6 is used instead of 5 when the panel is shifted.
    board->gotoAndStop(panelShifted(*this) ? kSolvedShifted : kSolved);
    auto picture = board->requireChild<MovieClip>("overDolm");
    if (picture) {
        picture->setAlpha(0);
        // The picture reaches full alpha after a 5 s delay and a 2 s fade, about 7 s in total.
        // Until then clickMemory does not leave the view.
        tween::Tween::to(picture, 2, {key::delay(5), key::alpha(1)});
    }
    const int count = cardCount(board);
    for (int i = 0; i < count; ++i) {
        auto c = card(board, i);
        if (!c) continue;
        c->setScaleY(0.5);
        const double x = picture ? picture->x() : c->x();
        const double y = picture ? picture->y() : c->y();
        // The cards fly to the picture's position, or stay where they are if the picture is
        // missing.
        tween::Tween::to(
            c, 3 + platform::random(),
            {key::scaleX(0.7), key::scaleY(0.7), key::x(x), key::y(y), key::ease(tween::Back::easeIn)});
        tween::Tween::to(c, 3 + 3 * platform::random(), {key::alpha(0.5)});
        engine->setOverLay(1, 3000);
    }
}

}  // namespace worlds
