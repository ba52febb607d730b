#pragma once
// The view numbers of a level and the rules that move between them.
//   1 to 4    the walls in turning order to the right (right of 4 is 1)
//   5 to 8    the ceiling, seen while standing at wall n - 4
//   11 to 79  close-ups: the view minus its base (see closeUpBase) is the wall it lies on
//   100       no view: row 100 of the world-state grid holds level-wide values
//   above 100 special scenes without navigation

namespace room::view {

// Row of the world-state grid that holds the level-wide values (entry 0: the light).
inline constexpr int kLevelRow = 100;

// Walls and ceiling: the views that tilt, stop the radio and allow looking up.
constexpr bool isRoomView(int v) {
    return v < 10;
}
constexpr bool isCeilingView(int v) {
    return v > 4 && v < 10;
}
constexpr bool isSpecialScene(int v) {
    return v > 100;
}

// The largest of 70, 60, 50, 40, 30 and 20 not above the view, else 10.
constexpr int closeUpBase(int v) {
    for (int base = 70; base >= 20; base -= 10)
        if (v >= base) return base;
    return 10;
}

// The view a move request ends in (rules in order; `keep` takes the request as it is).
constexpr int moveTarget(int pos, int dir, bool keep, int currentPos) {
    if (keep) return pos;
    if (pos > 4 && pos < 10) return pos - 4;
    if (pos < 1) return pos + 4;
    if (currentPos == 101 && dir > 0) return 24;
    if (dir > 0 && currentPos > 100) return currentPos - 1;
    if (pos > 100 || currentPos > 100) return pos;
    for (int base = 70; base >= 10; base -= 10)
        if (currentPos > base) return currentPos - base;
    return pos;
}

}  // namespace room::view
