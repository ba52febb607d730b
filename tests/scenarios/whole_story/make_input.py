#!/usr/bin/env python3
"""Writes the two whole-story cases: input.txt, expected.txt and case.json beside this file (the
story in one run) and the stage runs of ../whole_story_resumed (one run per stage, each resuming
from the save).

The scripts are plain input scripts of the headless runner; this writer only keeps the frame
numbers, the inventory strip's slots (it follows the slot each item lands in, as the room fills
them) and the stage points of the stand-in library's items (scripts/library/wereld6*.py) in one
place. A stage point of an item is (375 + x, 240 + y) for its place (x, y) on the world clip at
rest, parts and close-up scale included. Edit this file, run it and commit what it writes.
"""
import json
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


# The names of the items the story moves through the strip (the worlds' item-name table).
NAMES = {1: "white dolm", 2: "black dolm", 5: "hair", 6: "wool", 7: "net", 8: "golden tooth", 9: "liquid gold",
         10: "golden key", 12: "bird shit", 13: "grass", 15: "fat duck", 21: "oven glove", 22: "strong rope",
         25: "grilled duck", 51: "scissors", 52: "knitting needle", 53: "fish", 54: "matches", 55: "wood",
         56: "pan", 58: "pan with milk", 60: "binoculars", 63: "grilled fish", 71: "key", 77: "pan with hot water",
         78: "pan with hot milk"}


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

    def tap(self, point, wait=30, comment=None):
        self.raw("tap %d %d" % point + ("   # " + comment if comment else ""), wait)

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
        slot = self._free_slot()
        self.slots[slot] = item
        self.lines.append("#   %s to slot %d" % (NAMES[item], slot))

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
            self.tap((695, 455), 40, "the strip scrolls down")
            self.pos += 1
        while slot < self.pos + 1:
            self.tap((695, 25), 40, "the strip scrolls up")
            self.pos -= 1
        self.tap((STRIP_X, round((slot - self.pos) * SLOT)), 20, "select the %s" % NAMES[item])
        self.selected = item

    def use_on(self, item, point, wait=30):
        self.select(item)
        self.tap(point, wait)
        self.used(item)

    def write(self, name):
        with open(os.path.join(HERE, name), "w") as out:
            out.write("\n".join(self.lines) + "\n")
        return self.frame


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


WOMAN = (375, 290)                              # the old woman in the box bed's close-up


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
    s.note("the scissors cut the woman's hair; her face: her mouth opens and leads to her teeth")
    s.select(51)
    s.tap(WOMAN, 30)
    s.got(5)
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
    s.note("the range: wood, matches and the golden tooth in fire box 1 melt it")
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
    s.note("wall 4: the cupboard holds the knitting needle and a pan, the cabinet the binoculars")
    cupboard, cabinet = at(-170, 80), at(205, 70)
    s.tap(cupboard, 30)
    s.tap(cupboard, 40)
    s.got(52)
    s.tap(cupboard, 40)
    s.got(56)
    s.tap(cabinet, 30)
    s.tap(cabinet, 40)
    s.got(60)
    s.note("the television's knob twice; back once and twice more: the phone is called")
    tv, knob = at(-170, -60), at(0, 345, 1, 110, -250)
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
    s.note("the television to its end: ten turns and the burst of light")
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


def level1_glove(s):
    """Level 1 again: the milk heated on the fire, the woman's first dish and the oven glove; the
    chest of view 34 opens the door to level 3."""
    s.note("level 1 opens at the ceiling above wall 1; the kitchen range heats the milk")
    s.ceiling_down()                            # wall 1
    s.move(at(-200, 60))                        # view 11
    plate = at(-105, 70)
    s.use_on(58, plate)
    s.tap(plate, 40)
    s.got(78)
    s.down()                                    # wall 1
    s.left()                                    # wall 4
    s.note("the box bed: the woman takes needle and wool, asks for hot milk, eats, chews and knits")
    s.move(at(-100, 0))                         # view 14
    s.use_on(52, WOMAN)
    s.use_on(6, WOMAN)
    s.tap(WOMAN, 80)
    s.use_on(78, WOMAN)
    s.tap(WOMAN, 30)
    s.tap(WOMAN, 170)
    s.tap(WOMAN, 40)
    s.got(21)
    s.down()                                    # wall 4
    s.note("the chest of view 34 opens on 1, 3, 8, 4 and unlocks the door of wall 4 to level 3")
    s.move(at(200, 100))                        # view 34
    for strip, steps in enumerate((1, 3, 8, 4)):
        for n in range(steps):
            s.tap(at(0, -60, 1.5, -60 + 40 * strip, -5), 20)
    s.move((375, 240))                          # wall 4
    door = at(150, -30)
    s.tap(door, 60)
    s.tap(door, LEVEL)
    s.entered()


def level3_duck(s):
    """Level 3: the hatch fills the reservoir; the duck eats its three pieces of food as the water
    rises and is taken fat; on wall 3 the water runs to the tank (story step 5)."""
    s.note("level 3 opens at wall 3; the hatch of wall 2 is opened and the water rises")
    s.left()                                    # wall 2
    s.tap(at(-150, 85, 1, -40, 0), 60)
    s.left()                                    # wall 1
    # The water rises by 2 every 10 frames up to level 50, then by 1; the duck (x 0 at first,
    # 1 point a frame) floats at the water's surface, world y -level, and eats a piece lying
    # within 30 of it at a level of 30 to 70 (x -150), 60 to 100 (x 20) and 90 to 130 (x 160).
    s.note("the duck: started, stopped and started again it swims left and eats the first piece")
    for n in range(3):
        s.tap((375, 208 - 2 * n), 10)
    s.wait(280)
    s.note("it swims right to the second piece, which it reaches as the water stands at about 80")
    s.tap((254, 169), 260)
    s.note("once more round to face right: the third piece, at a level of about 110; the duck is fat")
    s.tap((366, 148), 10)
    s.tap((356, 147), 10)
    s.tap((356, 146), 240)
    s.tap((506, 130), 40)
    s.got(15)
    s.note("wall 3: the wheel turns and the water runs to the tank (story step 5)")
    s.right()                                   # wall 2
    s.right()                                   # wall 3
    s.wait(30)
    s.raw("call storyStep", 0)
    s.left()                                    # wall 2
    s.left()                                    # wall 1
    s.note("back to level 1")
    s.tap(at(220, -110), LEVEL)
    s.entered()


OVEN = at(110, -40)
MACHINE, MACHINE_BRAIN, BELT = at(-37, 0, 1, 50, -20), at(-37, 0, 1, -45, -30), at(-37, 0, 1, 0, 30)
KNOP_UP, KNOP_LEFT, KNOP_DOWN = at(-37, 0, 1, 0, 52), at(-37, 0, 1, -30, 66), at(-37, 0, 1, 0, 78)


def card(n):
    """Card n of the memory board (item 2 of view 13, at 0, -10): rows of four."""
    return at(0, -10, 1, -69 + 46 * (n % 4), -46 + 46 * (n // 4))


def memory_game(s, seed, pairs):
    """Deals after the random source restarts with the seed, waits until every card has turned
    face down, uncovers the pairs, and touches the solved picture once it has faded in."""
    s.raw("seed %d" % seed, 0)
    s.tap((375, 300), 390)
    for a, b in pairs:
        s.tap(card(a), 15)
        s.tap(card(b), 15)
    s.wait(440)
    s.move((375, 230))                          # the dolm is ordered; wall 3


def oven_grill(s, raw, grilled):
    s.use_on(raw, OVEN, 30)
    s.tap(OVEN, 30)                             # shut
    s.tap(OVEN, 30)                             # open: grilled
    s.select(21)
    s.tap(OVEN, 40)
    s.got(grilled)


def feed_and_knit(s, dish, knitted):
    s.tap(WOMAN, 80)                            # she asks for the dish
    s.use_on(dish, WOMAN)
    s.tap(WOMAN, 30)                            # chews
    s.tap(WOMAN, 170)                           # knits
    s.tap(WOMAN, 40)
    s.got(knitted)


def level1_net(s):
    """Level 1: the oven grills the duck; the woman eats it and knits the net; through the door of
    wall 4 to level 3."""
    s.note("level 1 opens at wall 4; the oven of the kitchen range grills the duck")
    s.right()                                   # wall 1
    s.move(at(-200, 60))                        # view 11
    s.tap(OVEN, 30)                             # open
    oven_grill(s, 15, 25)
    s.down()                                    # wall 1
    s.left()                                    # wall 4
    s.note("the woman eats the duck and knits the net")
    s.move(at(-100, 0))                         # view 14
    feed_and_knit(s, 25, 7)
    s.down()                                    # wall 4
    s.note("through the door of wall 4 to level 3")
    s.tap(at(150, -30), LEVEL)
    s.entered()


FISH = at(-200, 320, 1, 0, -360)


def level3_fish(s):
    """Level 3: the net catches the fish under the risen water of wall 2."""
    s.note("level 3 opens at wall 1; the fish of wall 2 is caught with the net")
    s.right()                                   # wall 2
    s.use_on(7, FISH, 40)
    s.got(53)
    s.left()                                    # wall 1
    s.note("back to level 1")
    s.tap(at(220, -110), LEVEL)
    s.entered()


def level1_white_dolm(s):
    """Level 1: the oven grills the fish; the woman knits the strong rope; the rope starts the
    machine, the piece is steered into its slot, the brain leads to the memory game, whose picture
    orders the white dolm from the belt."""
    s.note("level 1 opens at wall 4; the oven of the kitchen range grills the fish")
    s.right()                                   # wall 1
    s.move(at(-200, 60))                        # view 11
    s.tap(OVEN, 30)                             # open
    oven_grill(s, 53, 63)
    s.down()                                    # wall 1
    s.left()                                    # wall 4
    s.note("the woman eats the fish and knits the strong rope")
    s.move(at(-100, 0))                         # view 14
    feed_and_knit(s, 63, 22)
    s.down()                                    # wall 4
    s.left()                                    # wall 3
    s.note("the rope on the machine, which runs from story step 4; the piece steered up, left and "
           "down into its slot lights the second lamp; the machine shows its brain")
    s.use_on(22, MACHINE)
    s.tap(KNOP_UP, 300)
    s.tap(KNOP_LEFT, 185)
    s.tap(KNOP_DOWN, 115)
    s.tap(MACHINE, 40)
    s.move(MACHINE_BRAIN)                       # view 13
    s.note("the chest of view 13 opens on 2, 5, 7")
    for strip, steps in enumerate((2, 5, 7)):
        for n in range(steps):
            s.tap(at(180, -60, 1, -40 + 40 * strip, 10), 20)
    s.note("the memory game; its pairs after seed 13: c0 c1, c2 c3, c4 c8, c5 c6, c7 c9, c10 c11")
    memory_game(s, 13, ((0, 1), (2, 3), (4, 8), (5, 6), (7, 9), (10, 11)))
    s.wait(110)
    s.tap(BELT, 40)
    s.got(1)
    s.right()                                   # wall 4
    s.note("through the door of wall 4 to level 3")
    s.tap(at(150, -30), LEVEL)
    s.entered()


TANK = at(-120, 30)


def level3_white_dolm(s):
    """Level 3: the white dolm dropped into the tank (story step 6)."""
    s.note("level 3 opens at wall 1; through wall 3, where the water runs, to the tank of wall 4")
    s.right()                                   # wall 2
    s.right()                                   # wall 3
    s.right()                                   # wall 4
    s.note("the white dolm goes into the tank; the switch drops it (story step 6)")
    s.use_on(1, TANK)
    s.tap(TANK, 330)
    s.right()                                   # wall 1
    s.note("back to level 1")
    s.tap(at(220, -110), LEVEL)
    s.entered()


def level1_black_dolm(s):
    """Level 1: the panel of view 13 shifts; the memory game with the second picture set orders the
    black dolm."""
    s.note("level 1 opens at wall 4; the machine's brain leads to view 13, where the panel shifts")
    s.left()                                    # wall 3
    s.move(MACHINE_BRAIN)                       # view 13
    s.tap(at(-190, 70), 60)
    s.note("the memory game; its pairs after seed 31: c0 c1, c2 c4, c3 c6, c5 c10, c7 c8, c9 c11")
    memory_game(s, 31, ((0, 1), (2, 4), (3, 6), (5, 10), (7, 8), (9, 11)))
    s.wait(110)
    s.tap(BELT, 40)
    s.got(2)
    s.right()                                   # wall 4
    s.note("through the door of wall 4 to level 3")
    s.tap(at(150, -30), LEVEL)
    s.entered()


def level3_black_dolm(s):
    """Level 3: the black dolm dropped into the tank: the dark ending (story step 10)."""
    s.note("level 3 opens at wall 1; on to the tank of wall 4, whose switch is set back")
    s.right()                                   # wall 2
    s.right()                                   # wall 3
    s.right()                                   # wall 4
    s.tap(TANK, 30)
    s.note("the black dolm goes into the tank; the switch drops it (story step 10), the end music")
    s.use_on(2, TANK)
    s.tap(TANK, 330)
    s.right()                                   # wall 1
    s.note("back to level 1, and through its hatch to the dark level 2")
    s.tap(at(220, -110), LEVEL)
    s.entered()


def level2_demon(s):
    """Level 2 in the dark: the flower pot leads to the demon; his last line ends the game."""
    s.note("level 1 opens at wall 4; wall 1's open hatch leads to level 2")
    s.right()                                   # wall 1
    s.tap(at(0, -125), LEVEL)
    s.entered()
    s.note("level 2 opens at wall 1; the flower pot of wall 2 leads to the demon (view 42)")
    s.right()                                   # wall 2
    s.move(at(40, 60))
    s.note("the demon's ten lines, then the parrot's flight and the end screen")
    for n in range(11):
        s.tap(at(0, 20), 20)
    s.wait(330)


# The stages of the story: the level each one starts in, what is played, the story step it ends
# at, the progress array saved after it and save cells that show what it did. Each stage ends in
# the next level (the last one on the end screen).
STAGES = [
    (1, level1_to_level2, 2, [0, 5, 3, 0, 0, 0, 0, 2, 0, 0],
     {"levelsArray/1/24/1": 3, "levelsArray/1/31/1": 2, "levelsArray/1/5/1": 3, "levelsArray/1/1/1": 3,
      "extraArray/1/5/10": 10, "extraArray/1/14/20": 2, "extraArray/1/14/1": 2, "inventArray/2/1": 51,
      "inventArray/2/4": 5, "inventArray/2/5": 77}),
    (2, level2_detective, 4, [0, 5, 1, 0, 0, 0, 0, 4, 0, 0],
     {"levelsArray/1/3/9": 2, "levelsArray/2/53/1": 2, "levelsArray/2/43/1": 3, "levelsArray/2/4/5": 5,
      "levelsArray/2/4/1": 3, "levelsArray/2/1/1": 5, "levelsArray/2/32/3": 3, "levelsArray/2/1/2": 4,
      "levelsArray/2/11/1": 2, "extraArray/2/34/1": 30, "extraArray/2/2/1": 6, "extraArray/2/2/2": 2,
      "inventArray/1/2": 58, "inventArray/1/4": 6, "inventArray/1/6": 52, "inventArray/1/8": 60}),
    (1, level1_glove, 4, [0, 4, 1, 3, 0, 0, 0, 4, 0, 0],
     {"levelsArray/1/14/1": 5, "levelsArray/1/4/5": 3, "levelsArray/1/34/1": 2, "levelsArray/1/11/4": 3,
      "inventArray/1/2": 21}),
    (3, level3_duck, 5, [0, 4, 1, 1, 0, 0, 0, 5, 0, 0],
     {"levelsArray/3/2/1": 2, "levelsArray/3/1/1": 5, "levelsArray/3/1/4": 2, "levelsArray/3/1/5": 2,
      "levelsArray/3/1/7": 2, "levelsArray/3/3/8": 2, "levelsArray/3/4/1": 2, "inventArray/1/4": 15}),
    (1, level1_net, 5, [0, 4, 1, 1, 0, 0, 0, 5, 0, 0],
     {"levelsArray/1/14/1": 7, "inventArray/1/4": 7}),
    (3, level3_fish, 5, [0, 4, 1, 1, 0, 0, 0, 5, 0, 0],
     {"levelsArray/3/2/4": 2, "inventArray/3/4": 53}),
    (1, level1_white_dolm, 5, [0, 4, 1, 1, 0, 0, 0, 5, 0, 0],
     {"levelsArray/1/14/1": 9, "levelsArray/1/3/8": 4, "levelsArray/1/3/9": 3, "levelsArray/1/13/1": 4,
      "levelsArray/1/13/4": 2, "extraArray/1/3/10": 0, "inventArray/1/4": 1}),
    (3, level3_white_dolm, 6, [0, 4, 1, 1, 0, 0, 0, 6, 0, 0],
     {"levelsArray/3/4/1": 4, "levelsArray/3/4/5": 6, "inventArray/3/4": 0}),
    (1, level1_black_dolm, 6, [0, 4, 1, 1, 0, 0, 0, 6, 0, 0],
     {"levelsArray/1/13/1": 7, "levelsArray/1/13/5": 2, "extraArray/1/3/10": 0, "inventArray/1/4": 2}),
    (3, level3_black_dolm, 10, [0, 4, 1, 1, 0, 0, 0, 10, 0, 0],
     {"levelsArray/3/4/1": 14, "levelsArray/3/4/5": 10, "inventArray/3/4": 0}),
    (1, level2_demon, 0, [0, 4, 1, 1, 0, 0, 0, 10, 0, 0],
     {}),
]

# What shows in the trace that each stage did (in order, after the stage's start), and how often
# sounds of the stage are played.
MARKS = {
    1: ["9", "6 2"],                            # the call's last line; the clock at 6 and 2
    2: ["open door"],
    10: ["demon background?"],
}
COUNTS = {
    0: {"~sound lockSoundMC": 1},
    1: {"~sound phoneTakenMC": 1, "~sound milkingMC": 1,
        "~sound thunderMC": 1, "~sound brokSoundMC": 1, "~sound bubbleMC": 1},
    2: {"~sound bingMC": 1},
    3: {"~sound duckMC": 3},
    4: {"~sound bingMC": 1},
    5: {"~sound bubbleMC": 1},
    6: {"~sound bingMC": 1, "~sound electroMC": 1, "~sound errorMC": 0},
    7: {"~sound bubbleMC": 1},
    8: {"~sound electroMC": 1, "~sound errorMC": 0, "~sound scary5MC": 1},
    9: {"~sound brok_end_musicMC": 1, "~sound bubbleMC": 1},
    10: {"~sound demon2MC": 3, 'tracker pageview "End Screen"': 1},
}

ABSENT = ["WORLD NOT AVAILABLE", "~sound class not found", "~error in", "~missing child", "~inventory full", "~no item selected",
          "NO ITEM TO CLICK", "~holds no item", "blockHit"]


def whole_story():
    """One run from a new game to the end screen; the story step is traced after each stage."""
    s = Script()
    start_game(s)
    enter_level(s, 1)
    s.raw("call storyStep")
    for stage in STAGES:
        stage[1](s)
        s.raw("call storyStep")
    return s.write("input.txt")


def quit_room(s):
    s.note("quit: the pause screen saves the game")
    s.tap((25, 25), 150)


def resumed_stages():
    """One run per stage: a new start, the world select, the stage, and a quit to the pause screen
    (the last stage ends on the end screen). The strip's contents carry over from run to run, as
    the save keeps them."""
    frames = []
    s = Script()
    for index, stage in enumerate(STAGES):
        s.restart()
        start_game(s)
        enter_level(s, stage[0])
        s.raw("call storyStep")
        stage[1](s)
        s.raw("call storyStep")
        if index + 1 < len(STAGES):
            quit_room(s)
        frames.append(s.write(os.path.join("..", "whole_story_resumed", "stage%d.txt" % (index + 1))))
    return frames


LEVEL_PAGES = {1: "Level 1", 2: "Level 2", 3: "Level 3"}


def page(level):
    return 'tracker pageview "%s"' % LEVEL_PAGES[level]


def write_cases(whole_frames, stage_frames):
    steps = [1] + [stage[2] for stage in STAGES]
    levels = [stage[0] for stage in STAGES] + [2]
    expected = ["# the story step after each stage", 'tracker pageview "Start Screen"', page(1), "document: story step 1"]
    for index in range(len(STAGES)):
        if index + 1 == len(STAGES):
            expected += [page(2)] + MARKS.get(index, [])
            expected += ['tracker pageview "End Screen"', "~sound brok_end_musicMC loops 9999"]
        else:
            expected += MARKS.get(index, [])
            expected += [page(levels[index + 1]), "document: story step %d" % steps[index + 1]]
    with open(os.path.join(HERE, "expected.txt"), "w") as out:
        out.write("\n".join(expected) + "\n")
    totals = {}
    for counts in COUNTS.values():
        for pattern, n in counts.items():
            totals[pattern] = totals.get(pattern, 0) + n
    whole = {
        "description": "The whole story in one run, played with taps from a new game to the end screen: level 1 (the key "
                       "behind the burnt web, the teeth, the golden tooth melted into the golden key, the hatch), level 2 "
                       "(the farm, the television, the phone, the clock, the detective: step 4), level 1 (hot milk for "
                       "the oven glove, the chest and the door), level 3 (the hatch, the duck fattened, the water to the "
                       "tank: step 5), level 1 (the grilled duck and fish for the net and the rope, the machine, the "
                       "memory game, the white dolm), level 3 (the white dolm in the tank: step 6), level 1 (the panel, "
                       "the second memory game, the black dolm), level 3 (the black dolm: step 10), the dark level 2 "
                       "(the demon, the end screen). The story step is traced after every stage; the save is checked at "
                       "the end. The inputs are written by make_input.py.",
        "runs": [{"frames": whole_frames + 60, "input": "input.txt", "expect": "expected.txt", "absent": ABSENT,
                  "counts": totals,
                  # The game writes its save at its own moments, the last of them before the end screen.
                  "save": {"cells": {"progressArray/7": 10, "levelsArray/3/4/1": 14, "levelsArray/1/13/1": 7,
                                     "levelsArray/3/1/1": 5, "levelsArray/2/53/1": 2, "levelsArray/1/5/1": 3}}}]}
    with open(os.path.join(HERE, "case.json"), "w") as out:
        json.dump(whole, out, indent=1)
        out.write("\n")
    runs = []
    resumed = os.path.join(HERE, "..", "whole_story_resumed")
    for index, stage in enumerate(STAGES):
        name = "stage%d" % (index + 1)
        lines = ['tracker pageview "Start Screen"', page(stage[0]), "document: story step %d" % steps[index]]
        if index + 1 < len(STAGES):
            lines += MARKS.get(index, [])
            lines += [page(levels[index + 1]), "document: story step %d" % steps[index + 1],
                      'tracker pageview "Pause Screen"']
        else:
            lines += [page(2)] + MARKS.get(index, []) + ['tracker pageview "End Screen"', "document: story step 0"]
        with open(os.path.join(resumed, name + "_expected.txt"), "w") as out:
            out.write("\n".join(lines) + "\n")
        run = {"frames": stage_frames[index] + 60, "input": name + ".txt", "expect": name + "_expected.txt",
               "absent": ABSENT}
        if index in COUNTS:
            run["counts"] = COUNTS[index]
        run["save"] = {"equals": {"progressArray": stage[3]}, "cells": stage[4]}
        runs.append(run)
    case = {"description": "The whole story once more, one run per stage: every run is a new start that resumes from "
                           "the save through the world select and ends with a quit to the pause screen (the last one "
                           "on the end screen, which leaves the save at story step 10); the story step and the save "
                           "are checked after every stage. The inputs "
                           "are written by ../whole_story/make_input.py.",
            "runs": runs}
    with open(os.path.join(resumed, "case.json"), "w") as out:
        json.dump(case, out, indent=1)
        out.write("\n")


def main():
    whole_frames = whole_story()
    stage_frames = resumed_stages()
    write_cases(whole_frames, stage_frames)
    print("input.txt: %d frames; stages: %s" % (whole_frames, stage_frames))


if __name__ == "__main__":
    main()
