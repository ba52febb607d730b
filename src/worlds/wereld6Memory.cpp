// The memory game of view 13: twelve cards dealt face up, turned down, uncovered in pairs.
#include "worlds/wereld6.h"

namespace worlds {

void wereld6::clickMemory(const platform::MovieClipRef& board, int selected) {
    (void)board, (void)selected;
}

void wereld6::memoryReset(const platform::MovieClipRef& board) {
    (void)board;
}

void wereld6::makeCard(const platform::MovieClipRef& board) {
    (void)board;
}

void wereld6::flipCard(const platform::MovieClipRef& board, const platform::MovieClipRef& card) {
    (void)board, (void)card;
}

platform::ArrayRef wereld6::shuffleArray(const platform::ArrayRef& list) {
    return list;
}

void wereld6::memoryWin(const platform::MovieClipRef& board) {
    (void)board;
}

}  // namespace worlds
