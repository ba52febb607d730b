#pragma once
// The space a widget keeps from the edges of its target when it aligns to them.

namespace analytics {

struct Margin {
    Margin(int top = 0, int bottom = 0, int left = 0, int right = 0)
        : top(top), left(left), bottom(bottom), right(right) {}
    int top, left, bottom, right;
};

}  // namespace analytics
