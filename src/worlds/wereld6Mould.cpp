// The mould (view 31), the turning wheels (view 2) and the teeth puzzle (view 24).
#include "worlds/wereld6.h"

namespace worlds {

void wereld6::clickMal(const platform::MovieClipRef& mould, int selected) {
    (void)mould, (void)selected;
}

void wereld6::makeTopWheel(const platform::MovieClipRef& wheel) {
    (void)wheel;
}

void wereld6::moveBack(const platform::MovieClipRef& tooth) {
    (void)tooth;
}

void wereld6::clickGebit(const platform::MovieClipRef& dentures, int selected) {
    (void)dentures, (void)selected;
}

void wereld6::wiebel(const platform::MovieClipRef& dentures, int n) {
    (void)dentures, (void)n;
}

void wereld6::gebitWin(const platform::MovieClipRef& dentures) {
    (void)dentures;
}

void wereld6::gebitReset(const platform::MovieClipRef& dentures) {
    (void)dentures;
}

}  // namespace worlds
