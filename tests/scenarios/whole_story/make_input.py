#!/usr/bin/env python3
"""Writes the input scripts of the whole-story case (input*.txt beside this file).

The scripts are plain input scripts of the headless runner; this writer only keeps the frame
numbers, the inventory strip's slots and the stage points of the stand-in library's items in one
place. A stage point of an item is (375 + x, 240 + y) for its place (x, y) on the world clip at
rest, parts and close-up scale included. Edit this file, run it and commit what it writes.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CX, CY = 375, 240
SLOT = 480.0 / 7          # height of a slot of the strip
STRIP_X = 753             # the strip's x (stage width - 47)
MOVE = 90                 # frames a move between views takes, fades and settling included
LEVEL = 170               # frames a change of level takes


def at(x, y, scale=1.0, ox=0, oy=0):
    """Stage point of a part at (ox, oy) inside an item placed at (x, y) with the scale."""
    return (round(CX + x + ox * scale), round(CY + y + oy * scale))


class Script:
    def __init__(self):
        self.frame = 5
        self.lines = []
        self.slots = [None] * 17     # what each slot of the strip holds (slot 0 is never used)
        self.pos = 0                 # the strip's scroll position
        self.selected = None

    def restart(self):
        """A new run of the game: a new script from frame 5; the strip keeps what it holds."""
        self.frame = 5
        self.lines = []
        self.entered()

    def entered(self):
        """A level's room is new: its strip stands at the top and nothing is selected."""
        self.pos = 0
        self.selected = None

    def note(self, text):
        self.lines.append("# " + text)

    def raw(self, text, wait=1):
        self.lines.append("%d %s" % (self.frame, text))
        self.frame += wait

    def wait(self, frames):
        self.frame += frames

    def tap(self, point, wait=30):
        self.raw("tap %d %d" % point, wait)

    def move(self, point):
        self.tap(point, MOVE)

    # --- views ---
    def right(self):
        self.move((680, 240))

    def left(self):
        self.move((25, 240))

    def up(self):
        self.move((375, 25))

    def down(self):
        self.move((375, 460))

    def ceiling_down(self):
        self.move((375, 430))

    # --- the inventory strip ---
    def _free_slot(self):
        last = len(self.slots) - 1
        for k in list(range(self.pos + 1, last)) + list(range(1, last)):
            if k >= 1 and self.slots[k] is None:
                return k
        self.slots.append(None)
        return len(self.slots) - 1

    def got(self, item):
        """An item comes into the strip (picked up or handed over by a rule)."""
        self.slots[self._free_slot()] = item

    def pick(self, point, item):
        self.tap(point, 40)
        self.got(item)

    def used(self, item):
        """The selected item is used up by a rule."""
        self.slots[self.slots.index(item)] = None
        self.selected = None

    def select(self, item):
        if self.selected == item:
            return
        slot = self.slots.index(item)
        while slot > self.pos + 6:
            self.tap((695, 455), 40)
            self.pos += 1
        while slot < self.pos + 1:
            self.tap((695, 25), 40)
            self.pos -= 1
        self.tap((STRIP_X, round((slot - self.pos) * SLOT)), 20)
        self.selected = item

    def deselect(self):
        if self.selected is None:
            return
        slot = self.slots.index(self.selected)
        self.tap((STRIP_X, round((slot - self.pos) * SLOT)), 20)
        self.selected = None

    def use_on(self, item, point, wait=30):
        self.select(item)
        self.tap(point, wait)
        self.used(item)

    def write(self, name):
        with open(os.path.join(HERE, name), "w") as out:
            out.write("\n".join(self.lines) + "\n")
        return self.frame


# Level 1 items (scripts/library/wereld6.py)
L1_CLOSE = {14: 1.5, 24: 1.4, 31: 1.6, 34: 1.5}


def ceiling_at(ox, oy):
    """The ceiling seen from wall 2 is turned half round: its parts lie mirrored through the centre."""
    return (CX - ox, CY - oy)


def teeth_point(n):
    x = -125 + 25 * (n if n <= 10 else n - 10)
    y = -40 if n <= 10 else 40
    return at(0, 0, 1.4, x, y)


def start_game(s):
    s.note("continue on the preloader and on the start screen: the world select")
    s.tap((400, 400), 105)
    s.tap((400, 300), 80)


def enter_level(s, level):
    """The world select's button of a level; the room opens at the level's last view."""
    s.note("the world select: level %d" % level)
    s.tap(((200, 400, 600)[level - 1], 240), LEVEL)
    s.entered()


def level1_to_level2(s):
    s.note("level 1 opens at wall 3")
    s.right()                                   # wall 4
    s.pick(at(-40, 125), 51)                    # scissors
    s.right()                                   # wall 1
    s.pick(at(-60, 120), 55)                    # wood
    s.right()                                   # wall 2
    s.pick(at(-40, 125), 54)                    # matches
    s.note("the ceiling above wall 2: the matches burn the web, the key behind it is taken")
    s.up()
    s.select(54)
    s.tap(ceiling_at(-60, -30), 60)
    s.tap(ceiling_at(-60, -30), 40)
    s.got(71)
    s.ceiling_down()                            # wall 2
    s.right()                                   # wall 3
    s.right()                                   # wall 4
    s.note("the key unlocks the box bed; it opens; its close-up")
    s.use_on(71, at(-100, -40))
    s.tap(at(-100, -40), 30)
    s.move(at(-100, -40))                       # view 14
    s.note("the woman's face: her mouth opens and leads to her teeth")
    s.tap(at(0, 0, 1.5, 0, -10), 30)
    s.move(at(0, 0, 1.5, 0, -10))               # view 24
    s.note("the teeth: seven pairs of rows with equal sums, then the check tooth gives the golden tooth")
    for group in ((4, 8, 14), (3, 7, 11), (5, 13, 12), (1, 16), (6, 15, 17), (9, 19, 20), (2, 18)):
        for n in group:
            s.tap(teeth_point(n), 20)
    s.tap(teeth_point(10), 40)
    s.got(8)
    s.down()                                    # wall 4
    s.right()                                   # wall 1
    s.move(at(-200, 60))                        # the kitchen range, view 11
    s.note("the range: needle and fish; wood, matches and the golden tooth in fire box 1 melt it")
    s.pick(at(190, 110), 52)
    s.pick(at(90, 110), 53)
    box1, box2, plate = at(-160, -60), at(-50, -60), at(-105, 70)
    s.tap(box1, 50)                             # its drawer opens
    s.use_on(55, box1)
    s.select(54)
    s.tap(box1, 30)
    s.use_on(8, box1)
    s.tap(box2, 50)                             # the other drawer opens
    s.tap(box2, 40)
    s.got(9)
    s.note("the pan of water from the plate, heated by the fire")
    s.tap(plate, 40)
    s.got(77)
    s.down()                                    # wall 1
    s.move(at(200, 60))                         # the mould, view 31
    s.note("the mould casts the golden key from the liquid gold")
    mould, flap = at(0, 0, 1.6, 0, -20), at(0, 0, 1.6, 0, 40)
    s.tap(mould, 30)
    s.use_on(9, mould)
    s.tap(flap, 30)
    s.tap(mould, 30)
    s.tap(mould, 40)
    s.got(10)
    s.down()                                    # wall 1
    s.note("the golden key unlocks the hatch in the ceiling, which leads to level 2")
    s.up()                                      # view 5
    hatch = at(0, 0, 1, 55, 20)          # view 5 is not turned
    s.use_on(10, hatch)
    s.tap(hatch, 30)
    s.tap(hatch, LEVEL)
    s.entered()


def level2_detective(s):
    """Level 2: the farm, the television, the phone and the clock, the detective (story step 4)."""
    s.note("level 2 opens at wall 3: the parrot drops its droppings")
    s.move(at(-170, 60))                        # view 13
    s.tap(at(0, 10, 1, 0, -10), 40)
    s.tap(at(0, 10, 1, 0, 70), 40)
    s.got(12)
    s.down()                                    # wall 3
    s.right()                                   # wall 4
    s.note("wall 4: the cupboard holds hair and a pan, the cabinet the binoculars")
    cupboard, cabinet = at(-170, 80), at(205, 70)
    s.tap(cupboard, 30)
    s.tap(cupboard, 40)
    s.got(5)
    s.tap(cupboard, 40)
    s.got(56)
    s.tap(cabinet, 30)
    s.tap(cabinet, 40)
    s.got(60)
    s.note("the television's knob twice; back once and twice more: the phone is called")
    tv, knob = at(-170, -60), at(0, 0, 1, 40, 30)
    s.move(tv)                                  # view 34
    s.tap(knob, 30)
    s.tap(knob, 30)
    s.down()
    s.move(tv)
    s.tap(knob, 30)
    s.tap(knob, 30)
    s.down()
    s.note("the phone of view 24: the receiver, the eight lines of the call, the hang-up")
    s.move(at(120, -20))
    s.tap((375, 235), 50)
    for line in range(9):
        s.tap((375, 235), 30)
    s.down()
    s.note("the woman on the television makes the clock case tremble; four more builds show her")
    s.move(tv)
    s.tap(knob, 40)
    for n in range(2):
        s.down()
        s.move(tv)
    s.down()
    s.note("the clock of view 14: hands to 6 and 2; wall 4 then unlocks the case, which opens")
    s.move(at(-20, -125))
    for n in range(6):
        s.tap(at(0, 0, 1, -90, 100), 20)
    for n in range(2):
        s.tap(at(0, 0, 1, 90, 100), 20)
    s.down()
    s.tap(at(-20, 10), 40)
    s.tap(at(-20, 10), 40)
    s.note("the television to its end: ten turns and the flash")
    s.move(tv)
    for n in range(11):
        s.tap(knob, 25)
    s.down()
    s.note("the body is pushed out of the chest; on wall 1 its item opens and moves level 1's piece")
    for n in range(5):
        s.tap(at(60, 110), 25)
    s.right()                                   # wall 1
    s.tap(at(-200, 80), 30)
    s.tap(at(-200, 80), 30)
    s.right()                                   # wall 2
    s.note("the spinning wheel of view 12 spins the hair into wool")
    s.move(at(-150, 20))
    wheel, flat = at(0, 0, 1, -60, -20), at(0, 0, 1, 60, 60)
    s.use_on(5, wheel)
    s.tap(flat, 400)
    s.tap(wheel, 30)
    s.tap(wheel, 40)
    s.got(6)
    s.down()                                    # wall 2
    s.note("the flower pot of view 32: droppings and water; grass grows by the next visit")
    pot_view, pot = at(40, 60), at(0, 40)
    s.move(pot_view)
    s.use_on(12, pot)
    s.use_on(77, pot, 40)
    s.got(56)
    s.down()
    s.move(pot_view)
    s.select(51)
    s.tap(pot, 40)
    s.got(13)
    s.down()
    s.left()                                    # wall 1
    s.note("the cow eats the grass and chews; the full udder is milked into the pan")
    cow = at(-20, 10, 1, -60, -20)
    s.use_on(13, cow)
    s.tap(cow, 30)
    s.tap(cow, 30)
    s.move(at(-20, 10, 1, 0, 44))               # view 11
    s.use_on(56, at(0, 110))
    for teat in (4, 2, 1, 2, 3, 4):
        s.tap(at(0, -50, 1, (-90, -30, 30, 90)[teat - 1], 40), 20)
    s.tap(at(0, 110), 40)
    s.got(58)
    s.down()                                    # wall 1
    s.left()                                    # wall 4
    s.left()                                    # wall 3
    s.note("the tower's window with the binoculars: the detective; the demon takes him (story step 4)")
    s.move(at(160, 20))                         # view 23
    s.move((375, 240))                          # view 43
    s.select(60)
    s.move(at(0, 0, 1, -100, 0))                # view 53
    s.tap((375, 240), 220)
    s.tap((375, 240), 340)
    s.down()                                    # wall 3
    s.left()                                    # wall 2
    s.left()                                    # wall 1
    s.note("back to level 1")
    s.tap(at(220, -100), LEVEL)
    s.entered()


# The stages of the story: the level each one starts in, and what is played. Each ends in the next
# level (or on the end screen).
STAGES = [
    (1, level1_to_level2),
    (2, level2_detective),
]


def whole_story():
    """One run from a new game to the end screen; the story step is traced after each stage."""
    s = Script()
    start_game(s)
    enter_level(s, 1)
    s.raw("call storyStep")
    for level, stage in STAGES:
        stage(s)
        s.raw("call storyStep")
    s.wait(60)
    s.raw("call saveToDisk")
    return s.write("input.txt")


def quit_room(s):
    s.note("quit: the pause screen saves the game")
    s.tap((25, 25), 150)


def resumed_stages():
    """One run per stage: a new start, the world select, the stage, and a quit to the pause screen.
    The strip's contents carry over from run to run, as the save keeps them."""
    frames = []
    s = Script()
    for index, (level, stage) in enumerate(STAGES):
        s.restart()
        start_game(s)
        enter_level(s, level)
        s.raw("call storyStep")
        stage(s)
        s.raw("call storyStep")
        quit_room(s)
        frames.append(s.write(os.path.join("..", "whole_story_resumed", "stage%d.txt" % (index + 1))))
    return frames


def main():
    print("input.txt: %d frames" % whole_story())
    for index, frames in enumerate(resumed_stages()):
        print("stage%d.txt: %d frames" % (index + 1, frames))


if __name__ == "__main__":
    main()
