#!/usr/bin/env python3
"""Writes the sample files next to this script: the tile sheet pt_edit.bmp, the page
template pelio.kvt and the map document sample.kvd.

Standard library only, no network, and the same bytes on every run, so that the
committed files can always be remade and compared.

    python3 examples/make_examples.py           # write the files
    python3 examples/make_examples.py --check   # fail when a committed file differs
"""

import math
import os
import struct
import sys

TILE_SIZE = 32
SHEET_COLUMNS = 10
SHEET_ROWS = 7
TILE_CODE_COUNT = 70
SHEET_WIDTH = 320
SHEET_HEIGHT = 227
SWATCH_SIZE = 3
SWATCH_STRIP_TOP = 224
FRAME_SWATCH_SLOT = 70

MAP_COLUMNS = 180
MAP_ROWS = 30
CODE_ALPHABET = ".abcdefghijklmnopqrstuvwxyz123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ+-*/()[]"

# ---------------------------------------------------------------------------
# Pixel fonts. '#' is ink, '.' is background.

# 3 x 5 digits for the code number, drawn twice the size.
NUMBER_DIGITS = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["###", "..#", "###", "#..", "###"],
    "3": ["###", "..#", "###", "..#", "###"],
    "4": ["#.#", "#.#", "###", "..#", "..#"],
    "5": ["###", "#..", "###", "..#", "###"],
    "6": ["###", "#..", "###", "#.#", "###"],
    "7": ["###", "..#", ".#.", ".#.", ".#."],
    "8": ["###", "#.#", "###", "#.#", "###"],
    "9": ["###", "#.#", "###", "..#", "###"],
}

# 5 x 7 glyphs for the character that writes each code in a map file.
ALPHABET_GLYPHS = {
    "a": [".....", ".....", ".###.", "....#", ".####", "#...#", ".####"],
    "b": ["#....", "#....", "#.##.", "##..#", "#...#", "#...#", "####."],
    "c": [".....", ".....", ".###.", "#....", "#....", "#...#", ".###."],
    "d": ["....#", "....#", ".##.#", "#..##", "#...#", "#...#", ".####"],
    "e": [".....", ".....", ".###.", "#...#", "#####", "#....", ".###."],
    "f": ["..##.", ".#..#", ".#...", "###..", ".#...", ".#...", ".#..."],
    "g": [".....", ".####", "#...#", "#...#", ".####", "....#", ".###."],
    "h": ["#....", "#....", "#.##.", "##..#", "#...#", "#...#", "#...#"],
    "i": ["..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."],
    "j": ["...#.", ".....", "..##.", "...#.", "...#.", "#..#.", ".##.."],
    "k": ["#....", "#....", "#..#.", "#.#..", "##...", "#.#..", "#..#."],
    "l": [".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "m": [".....", ".....", "##.#.", "#.#.#", "#.#.#", "#...#", "#...#"],
    "n": [".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"],
    "o": [".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."],
    "p": [".....", "####.", "#...#", "#...#", "####.", "#....", "#...."],
    "q": [".....", ".##.#", "#..##", "#...#", ".####", "....#", "....#"],
    "r": [".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."],
    "s": [".....", ".....", ".###.", "#....", ".###.", "....#", "####."],
    "t": [".#...", ".#...", "###..", ".#...", ".#...", ".#..#", "..##."],
    "u": [".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"],
    "v": [".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "w": [".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#."],
    "x": [".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"],
    "y": [".....", "#...#", "#...#", "#...#", ".####", "....#", ".###."],
    "z": [".....", ".....", "#####", "...#.", "..#..", ".#...", "#####"],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": ["#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "6": ["..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."],
    "7": ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."],
    "8": [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."],
    "9": [".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."],
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "J": ["..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "N": ["#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "Q": [".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."],
    "X": ["#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
    "Z": ["#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"],
    "+": [".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."],
    "-": [".....", ".....", ".....", "#####", ".....", ".....", "....."],
    "*": [".....", "..#..", "#.#.#", ".###.", "#.#.#", "..#..", "....."],
    "/": ["....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."],
    "(": ["...#.", "..#..", ".#...", ".#...", ".#...", "..#..", "...#."],
    ")": [".#...", "..#..", "...#.", "...#.", "...#.", "..#..", ".#..."],
    "[": [".###.", ".#...", ".#...", ".#...", ".#...", ".#...", ".###."],
    "]": [".###.", "...#.", "...#.", "...#.", "...#.", "...#.", ".###."],
}

# ---------------------------------------------------------------------------
# Colours

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
FRAME_RED = (255, 0, 0)
STRIP_GREY = (64, 64, 64)
SKY = (196, 228, 250)
SKY_MARK = (176, 212, 240)

# Least colour distance (CIE L*a*b*) between any swatch and the frame swatch.
FRAME_CLEARANCE = 45.0

# The editor's frame around the chosen part and the marked cells, and the
# border of a tile that it covers: every pixel there must differ from it by
# more than SELECTION_CLEARANCE in at least one channel, so the frame shows.
SELECTION_PINK = (255, 0, 128)
SELECTION_WIDTH = 4
SELECTION_CLEARANCE = 64


def far_from_selection(colour):
    return max(abs(a - b) for a, b in zip(colour, SELECTION_PINK)) > SELECTION_CLEARANCE

# The pictured parts of the first sheet row, each with its named colours.
GRASS = (84, 176, 64)
GRASS_DARK = (48, 120, 40)
EARTH = (150, 96, 52)
EARTH_DARK = (104, 62, 32)
BRICK = (184, 92, 56)
MORTAR = (232, 204, 176)
STONE = (150, 150, 158)
STONE_LIGHT = (208, 208, 216)
STONE_DARK = (88, 88, 98)
ITEM = (236, 140, 28)
ITEM_LIGHT = (255, 206, 120)
ITEM_DARK = (160, 84, 12)
COIN = (252, 220, 56)
COIN_DARK = (168, 120, 16)
SPIKE = (206, 206, 220)
SPIKE_DARK = (70, 72, 96)
WATER = (48, 104, 216)
WATER_LIGHT = (152, 200, 250)
CLOUD = (250, 252, 255)
CLOUD_EDGE = (214, 226, 240)


def srgb_to_lab(rgb):
    def linear(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = (linear(c) for c in rgb)
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883

    def f(t):
        return t ** (1.0 / 3.0) if t > 0.008856 else 7.787 * t + 16.0 / 116.0

    fx, fy, fz = f(x), f(y), f(z)
    return (116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz))


def colour_distance(a, b):
    return math.dist(srgb_to_lab(a), srgb_to_lab(b))


def spread_colours(count, keep_away_from):
    """Greedy farthest-point choice from a grid of colours: each new colour is the
    one farthest from everything chosen so far, so neighbouring codes differ most.
    Nothing near the frame red is offered, so the overview's view frame stands out,
    nor a colour whose tile the editor's selection frame would vanish on."""
    levels = range(0, 256, 17)
    candidates = [(r, g, b) for r in levels for g in levels for b in levels
                  if colour_distance((r, g, b), FRAME_RED) >= FRAME_CLEARANCE
                  and far_from_selection((r, g, b)) and far_from_selection(shade_of((r, g, b)))]
    labs = {c: srgb_to_lab(c) for c in candidates}
    nearest = {c: min(math.dist(labs[c], srgb_to_lab(k)) for k in keep_away_from)
               for c in candidates}
    chosen = []
    for _ in range(count):
        best = max(candidates, key=lambda c: nearest[c])
        chosen.append(best)
        best_lab = labs[best]
        for c in candidates:
            d = math.dist(labs[c], best_lab)
            if d < nearest[c]:
                nearest[c] = d
    return chosen


def shade_of(colour):
    """A second tone of a tile's colour for its pattern: darker on light colours,
    lighter on dark ones."""
    if srgb_to_lab(colour)[0] > 55.0:
        return tuple(int(c * 0.7) for c in colour)
    return tuple(int(c + (255 - c) * 0.4) for c in colour)


class Palette:
    """The sheet's colours in order of first use; a colour's place is its pixel value."""

    def __init__(self):
        self.colours = []
        self.indices = {}

    def index(self, colour):
        if colour not in self.indices:
            assert len(self.colours) < 256, "palette full"
            self.indices[colour] = len(self.colours)
            self.colours.append(colour)
        return self.indices[colour]


# ---------------------------------------------------------------------------
# Drawing on the sheet, a grid of palette indices with (0, 0) at the top left.


class Sheet:
    def __init__(self, palette, fill):
        self.palette = palette
        fill_index = palette.index(fill)
        self.pixels = [[fill_index] * SHEET_WIDTH for _ in range(SHEET_HEIGHT)]

    def put(self, x, y, colour):
        self.pixels[y][x] = self.palette.index(colour)

    def rect(self, left, top, width, height, colour):
        index = self.palette.index(colour)
        for y in range(top, top + height):
            for x in range(left, left + width):
                self.pixels[y][x] = index

    def glyph(self, left, top, rows, scale, colour):
        for gy, row in enumerate(rows):
            for gx, cell in enumerate(row):
                if cell == "#":
                    self.rect(left + gx * scale, top + gy * scale, scale, scale, colour)


def draw_number_plate(sheet, left, top, code):
    """The code in large digits on a white plate in the tile's top-left corner."""
    digits = str(code)
    width = len(digits) * 6 + (len(digits) - 1) * 2
    sheet.rect(left + 2, top + 2, width + 4, 14, BLACK)
    sheet.rect(left + 3, top + 3, width + 2, 12, WHITE)
    for i, digit in enumerate(digits):
        sheet.glyph(left + 4 + i * 8, top + 4, NUMBER_DIGITS[digit], 2, BLACK)


def draw_character_plate(sheet, left, top, code):
    """The code's file character on a small plate in the bottom-right corner."""
    sheet.rect(left + 21, top + 19, 9, 11, BLACK)
    sheet.rect(left + 22, top + 20, 7, 9, WHITE)
    sheet.glyph(left + 23, top + 21, ALPHABET_GLYPHS[CODE_ALPHABET[code]], 1, BLACK)


def paint_sky(sheet, left, top):
    sheet.rect(left, top, TILE_SIZE, TILE_SIZE, SKY)


def paint_grass_ground(sheet, left, top):
    sheet.rect(left, top, TILE_SIZE, TILE_SIZE, EARTH)
    sheet.rect(left, top, TILE_SIZE, 9, GRASS)
    for x in range(0, TILE_SIZE, 4):
        sheet.rect(left + x + 1, top + 9, 2, 2, GRASS)
        sheet.put(left + x + 2, top + 2, GRASS_DARK)
        sheet.put(left + x + 2, top + 3, GRASS_DARK)
    for x, y in ((6, 16), (17, 22), (27, 14), (11, 27)):
        sheet.rect(left + x, top + y, 2, 2, EARTH_DARK)


def paint_earth(sheet, left, top):
    sheet.rect(left, top, TILE_SIZE, TILE_SIZE, EARTH)
    for x, y in ((4, 4), (20, 2), (27, 11), (9, 14), (22, 20), (3, 24), (14, 28), (28, 27)):
        sheet.rect(left + x, top + y, 2, 2, EARTH_DARK)


def paint_brick(sheet, left, top):
    sheet.rect(left, top, TILE_SIZE, TILE_SIZE, BRICK)
    for y in range(0, TILE_SIZE, 8):
        sheet.rect(left, top + y, TILE_SIZE, 1, MORTAR)
        offset = 0 if (y // 8) % 2 == 0 else 8
        for x in range(offset, TILE_SIZE, 16):
            sheet.rect(left + x, top + y, 1, 8, MORTAR)


def paint_bevel(sheet, left, top, face, light, dark):
    sheet.rect(left, top, TILE_SIZE, TILE_SIZE, face)
    sheet.rect(left, top, TILE_SIZE, 3, light)
    sheet.rect(left, top, 3, TILE_SIZE, light)
    sheet.rect(left, top + TILE_SIZE - 3, TILE_SIZE, 3, dark)
    sheet.rect(left + TILE_SIZE - 3, top, 3, TILE_SIZE, dark)


def paint_stone(sheet, left, top):
    paint_bevel(sheet, left, top, STONE, STONE_LIGHT, STONE_DARK)


def paint_item_block(sheet, left, top):
    paint_bevel(sheet, left, top, ITEM, ITEM_LIGHT, ITEM_DARK)
    for x, y in ((5, 5), (25, 5), (5, 25), (25, 25)):
        sheet.rect(left + x, top + y, 2, 2, ITEM_DARK)
    # A question mark between the plates says "something inside".
    mark = [".###.", "#...#", "...#.", "..#..", "..#..", ".....", "..#.."]
    sheet.glyph(left + 21, top + 3, mark, 1, ITEM_DARK)


def paint_coin(sheet, left, top):
    paint_sky(sheet, left, top)
    for y in range(TILE_SIZE):
        for x in range(TILE_SIZE):
            d = math.hypot(x - 15.5, y - 15.5)
            if d < 10.0:
                sheet.put(left + x, top + y, COIN)
            elif d < 12.0:
                sheet.put(left + x, top + y, COIN_DARK)
    sheet.rect(left + 15, top + 9, 2, 14, COIN_DARK)


def paint_spikes(sheet, left, top):
    paint_sky(sheet, left, top)
    for base in range(0, TILE_SIZE, 8):
        for y in range(12, TILE_SIZE):
            half = (y - 12) * 4 // 20
            for x in range(base + 4 - half - 1, base + 4 + half + 1):
                sheet.put(left + x, top + y, SPIKE if x < base + 4 else SPIKE_DARK)
    sheet.rect(left, top + 28, TILE_SIZE, 4, SPIKE_DARK)


def paint_water(sheet, left, top):
    sheet.rect(left, top, TILE_SIZE, TILE_SIZE, WATER)
    for y in (3, 13, 23):
        for x in range(TILE_SIZE):
            wave = round(1.5 * math.sin((x + y) * math.pi / 8))
            sheet.put(left + x, top + y + wave, WATER_LIGHT)


def paint_cloud(sheet, left, top):
    paint_sky(sheet, left, top)
    for cx, cy, radius in ((10, 18, 8.0), (21, 15, 9.0), (16, 22, 8.0), (26, 22, 6.0)):
        for y in range(TILE_SIZE):
            for x in range(TILE_SIZE):
                d = math.hypot(x - cx, y - cy)
                if d < radius:
                    sheet.put(left + x, top + y, CLOUD)
    for x in range(3, 31):
        sheet.put(left + x, top + 29, CLOUD_EDGE)


# Codes 1 to 9 look like things of a level, so that the sample map reads as one;
# the colour given with each is its swatch in the overview.
(EMPTY_CODE, GROUND_CODE, EARTH_CODE, BRICK_CODE, STONE_CODE, ITEM_CODE, COIN_CODE,
 SPIKE_CODE, WATER_CODE, CLOUD_CODE) = range(10)
PICTURED_TILES = {
    GROUND_CODE: (paint_grass_ground, GRASS),
    EARTH_CODE: (paint_earth, EARTH),
    BRICK_CODE: (paint_brick, BRICK),
    STONE_CODE: (paint_stone, STONE),
    ITEM_CODE: (paint_item_block, ITEM),
    COIN_CODE: (paint_coin, COIN),
    SPIKE_CODE: (paint_spikes, SPIKE_DARK),
    WATER_CODE: (paint_water, WATER),
    CLOUD_CODE: (paint_cloud, CLOUD),
}


def pattern_ink(pattern, x, y):
    """True where a tile of the given pattern shows its second tone. Each pattern
    inks well under half the tile, so the tile reads as its main colour."""
    if pattern == 0:  # a thick border
        return x < 3 or y < 3 or x > 28 or y > 28
    if pattern == 1:  # diagonal stripes
        return (x + y) % 8 < 3
    if pattern == 2:  # squares
        return x // 8 % 2 == 0 and y // 8 % 2 == 0
    if pattern == 3:  # dots
        return x % 8 in (3, 4) and y % 8 in (3, 4)
    if pattern == 4:  # horizontal stripes
        return y % 8 < 3
    if pattern == 5:  # vertical stripes
        return x % 8 < 3
    if pattern == 6:  # diamonds around the centre
        return (abs(2 * x - 31) + abs(2 * y - 31)) // 8 % 3 == 0
    return (x - y) // 4 % 2 == 0 and (x + y) // 4 % 2 == 0  # woven


PATTERN_COUNT = 8


def paint_patterned(sheet, left, top, colour, pattern):
    shade = shade_of(colour)
    for y in range(TILE_SIZE):
        for x in range(TILE_SIZE):
            sheet.put(left + x, top + y, shade if pattern_ink(pattern, x, y) else colour)


def swatch_colours():
    """The main colour of every code; codes 10 and up get colours spread as far as
    possible from each other and from the sky, the pictured parts, the plates'
    white and black, and the overview's frame red."""
    fixed = [SKY] + [colour for _, colour in PICTURED_TILES.values()]
    spread = spread_colours(TILE_CODE_COUNT - len(fixed),
                            fixed + [WHITE, BLACK, FRAME_RED])
    return fixed + spread


def make_sheet():
    palette = Palette()
    sheet = Sheet(palette, STRIP_GREY)
    colours = swatch_colours()
    for code in range(TILE_CODE_COUNT):
        left = TILE_SIZE * (code % SHEET_COLUMNS)
        top = TILE_SIZE * (code // SHEET_COLUMNS)
        if code == EMPTY_CODE:
            # The empty cell stays plain sky with a faint mark, so an empty map looks calm.
            paint_sky(sheet, left, top)
            sheet.glyph(left + 4, top + 4, NUMBER_DIGITS["0"], 2, SKY_MARK)
        else:
            if code in PICTURED_TILES:
                PICTURED_TILES[code][0](sheet, left, top)
            else:
                paint_patterned(sheet, left, top, colours[code], code % PATTERN_COUNT)
            draw_number_plate(sheet, left, top, code)
            draw_character_plate(sheet, left, top, code)
        sheet.rect(SWATCH_SIZE * code, SWATCH_STRIP_TOP, SWATCH_SIZE, SWATCH_SIZE,
                   colours[code])
    sheet.rect(SWATCH_SIZE * FRAME_SWATCH_SLOT, SWATCH_STRIP_TOP, SWATCH_SIZE, SWATCH_SIZE,
               FRAME_RED)
    return sheet, colours


def check_colours(colours):
    """Stops the run when two swatches, or a swatch and the frame, come too close to
    tell apart in the overview."""
    closest = min((colour_distance(a, b), i, j)
                  for i, a in enumerate(colours) for j, b in enumerate(colours) if i < j)
    assert closest[0] >= 10.0, "swatches of codes %d and %d look alike" % closest[1:]
    nearest_frame = min(colour_distance(c, FRAME_RED) for c in colours)
    assert nearest_frame >= FRAME_CLEARANCE, "a swatch looks like the frame swatch"
    assert srgb_to_lab(colours[0])[0] >= 80.0, "the empty cell's swatch must be light"
    return closest, nearest_frame


def check_selection_frame(sheet):
    """Stops the run when a pixel of a tile's border, where the editor draws its
    selection frame, comes too close to the frame's colour to see the frame on it."""
    for code in range(TILE_CODE_COUNT):
        left = TILE_SIZE * (code % SHEET_COLUMNS)
        top = TILE_SIZE * (code // SHEET_COLUMNS)
        for y in range(TILE_SIZE):
            for x in range(TILE_SIZE):
                inner = SELECTION_WIDTH <= min(x, y, TILE_SIZE - 1 - x, TILE_SIZE - 1 - y)
                colour = sheet.palette.colours[sheet.pixels[top + y][left + x]]
                assert inner or far_from_selection(colour), \
                    "the selection frame vanishes on part %d at (%d, %d)" % (code, x, y)


def bmp_bytes(sheet):
    """An uncompressed bottom-up 8-bit BMP with a 256-entry palette."""
    colours = sheet.palette.colours + [BLACK] * (256 - len(sheet.palette.colours))
    stride = (SHEET_WIDTH + 3) // 4 * 4
    image_size = stride * SHEET_HEIGHT
    offset = 14 + 40 + 256 * 4
    file_header = struct.pack("<2sIHHI", b"BM", offset + image_size, 0, 0, offset)
    info_header = struct.pack("<IiiHHIIiiII", 40, SHEET_WIDTH, SHEET_HEIGHT, 1, 8, 0,
                              image_size, 2835, 2835, 256, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in colours)
    rows = b"".join(bytes(row) + bytes(stride - SHEET_WIDTH)
                    for row in reversed(sheet.pixels))
    return file_header + info_header + palette + rows


# ---------------------------------------------------------------------------
# The page template. The editor copies it into game.html and puts the map's PARAM
# lines in place of the marker line.

TEMPLATE = """\
<HTML>
<HEAD>
<TITLE>Pelio - sample stage</TITLE>
</HEAD>
<BODY BGCOLOR="#203048" TEXT="#FFFFFF">
<H1>Pelio</H1>
<P>Arrow keys run, space jumps. Reach the stone stairs at the far right.</P>
<APPLET CODE="StageRunner.class" WIDTH="576" HEIGHT="320">
<PARAM NAME="title" VALUE="sample stage">
insert_map_data
</APPLET>
<P>Made with kvdedit.</P>
</BODY>
</HTML>
"""

# ---------------------------------------------------------------------------
# The sample map: a level along the bottom rows, where the editor's view opens.

SURFACE_ROW = 26  # grass; earth below it down to row 29
FLOOR_ROW = SURFACE_ROW - 1  # the row things stand on

PITS = [(38, 40), (118, 120), (150, 151)]  # first column, last column
WATER_POOLS = [(70, 74)]  # first column, last column
STAIRS_UP = [(30, 4), (80, 4), (160, 8)]  # first column, height of the top step
PILLARS = [(110, 3), (114, 5)]  # column, height
SPIKE_RUNS = [(50, 52), (104, 106), (141, 143)]  # first column, last column
PLATFORMS = [  # row, first column, last column, item block columns
    (22, 12, 17, [14]),
    (21, 39, 43, []),
    (22, 55, 61, [56, 58, 60]),
    (22, 68, 76, []),
    (19, 84, 100, [88, 96]),
    (22, 124, 132, [128]),
    (18, 134, 138, []),
]
COIN_RUNS = [  # row, first column, last column
    (21, 13, 16), (20, 40, 42), (21, 69, 75), (18, 85, 99), (24, 148, 153), (17, 135, 137),
]
CLOUDS = [(5, 4, 3), (22, 7, 2), (45, 3, 4), (63, 9, 2), (90, 5, 3), (121, 8, 3),
          (144, 4, 2), (170, 6, 3)]  # column, row, width


def make_map():
    grid = [[EMPTY_CODE] * MAP_COLUMNS for _ in range(MAP_ROWS)]
    for column in range(MAP_COLUMNS):
        grid[SURFACE_ROW][column] = GROUND_CODE
        for row in range(SURFACE_ROW + 1, MAP_ROWS):
            grid[row][column] = EARTH_CODE
    for first, last in PITS:
        for column in range(first, last + 1):
            for row in range(SURFACE_ROW, MAP_ROWS):
                grid[row][column] = EMPTY_CODE
    for first, last in WATER_POOLS:
        for column in range(first, last + 1):
            for row in range(SURFACE_ROW, MAP_ROWS):
                grid[row][column] = WATER_CODE if row > SURFACE_ROW else EMPTY_CODE
    for first, height in STAIRS_UP:
        for step in range(height):
            for row in range(FLOOR_ROW - step, FLOOR_ROW + 1):
                grid[row][first + step] = STONE_CODE
    for column, height in PILLARS:
        for row in range(FLOOR_ROW - height + 1, FLOOR_ROW + 1):
            grid[row][column] = STONE_CODE
    for first, last in SPIKE_RUNS:
        for column in range(first, last + 1):
            grid[FLOOR_ROW][column] = SPIKE_CODE
    for row, first, last, items in PLATFORMS:
        for column in range(first, last + 1):
            grid[row][column] = ITEM_CODE if column in items else BRICK_CODE
    for row, first, last in COIN_RUNS:
        for column in range(first, last + 1):
            grid[row][column] = COIN_CODE
    for column, row, width in CLOUDS:
        for dx in range(width):
            grid[row][column + dx] = CLOUD_CODE
    return grid


def map_document_bytes(grid):
    lines = ["systemtype = vokkel", "", "maptype = pelio", "", "mapdata ="]
    lines += ["".join(CODE_ALPHABET[code] for code in row) for row in grid]
    return "".join(line + "\n" for line in lines).encode("ascii")


# ---------------------------------------------------------------------------


def outputs():
    sheet, colours = make_sheet()
    closest, nearest_frame = check_colours(colours)
    check_selection_frame(sheet)
    print("closest swatches: codes %d and %d, %.1f apart; frame red at least %.1f away"
          % (closest[1], closest[2], closest[0], nearest_frame))
    document = map_document_bytes(make_map())
    assert len(document) == 48 + MAP_ROWS * (MAP_COLUMNS + 1)
    return {
        "pt_edit.bmp": bmp_bytes(sheet),
        "pelio.kvt": TEMPLATE.encode("ascii"),
        "sample.kvd": document,
    }


def main():
    directory = os.path.dirname(os.path.abspath(__file__))
    check_only = sys.argv[1:] == ["--check"]
    if sys.argv[1:] and not check_only:
        sys.exit("usage: make_examples.py [--check]")
    stale = []
    for name, data in outputs().items():
        path = os.path.join(directory, name)
        if check_only:
            with open(path, "rb") as f:
                if f.read() != data:
                    stale.append(name)
            continue
        with open(path, "wb") as f:
            f.write(data)
        print("wrote %s (%d bytes)" % (name, len(data)))
    if stale:
        sys.exit("out of date, run make_examples.py: " + ", ".join(stale))


if __name__ == "__main__":
    main()
