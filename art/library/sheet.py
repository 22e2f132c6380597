"""Symbols, and their arrangement as a captioned sheet."""

from dataclasses import dataclass, field

from palette import CREAM, PINE
from svg import at, box, element, group

WIDTH = 1080
MARGIN = 30
BACKDROP = "#35564a"


@dataclass
class Symbol:
    id: str
    art: list = field(default_factory=list)  # on every frame, above the frame's own art
    frames: dict = field(default_factory=dict)  # label: art, in the order of their numbers
    attributes: dict = field(default_factory=dict)
    room: tuple = (60, 60)  # what it takes up on the sheet
    origin: tuple = (0.5, 0.5)  # where its origin lies in that room
    zoom: int = 1
    is_icon: bool = False  # shown through its instance in a unit

    def frame_id(self, label):
        return f"{self.id}-{label}"

    def written(self, transform=None):
        numbered = [group(*art, id=self.frame_id(label), data_frame=number, data_label=label)
                    for number, (label, art) in enumerate(self.frames.items(), 1)]
        # An editor draws all frames at once, so the one at rest goes on top: an icon's second, otherwise the first.
        if numbered:
            numbered.append(numbered.pop(1 if self.is_icon else 0))
        return group(*numbered, *self.art, id=self.id, **self.attributes, transform=transform)


def caption(x, y, words, size):
    return (f'<text x="{x:g}" y="{y:g}" font-family="sans-serif" font-size="{size}" text-anchor="middle" '
            f'fill="{CREAM}">{words}</text>')


class Sheet:
    """Lays symbols out in rows, each followed by a copy of every one of its frames."""

    def __init__(self):
        self.icons, self.symbols, self.notes = [], [], []
        self.x = self.y = self.bottom = MARGIN

    def add_row(self, symbols):
        for symbol in symbols:
            if symbol.is_icon:
                # An editor would add the icon's place on the sheet to each instance, so it stays behind the backdrop.
                self.icons.append(symbol.written())
            else:
                x, y = self._take_room(symbol, symbol.id, 9)
                self.symbols.append(symbol.written(f"translate({x:g} {y:g}) scale({symbol.zoom})"))
            for number, label in enumerate(symbol.frames, 1):
                x, y = self._take_room(symbol, f"{number} {label}", 7)
                self.notes.append(at(x, y, element("use", href="#" + symbol.frame_id(label)), scale=symbol.zoom))
        self._new_line()

    def written(self, *definitions):
        backdrop = box(0, 0, WIDTH, self.y, BACKDROP, stroke=PINE, stroke_width=16)
        return element("svg", *definitions, *self.icons, backdrop, *self.symbols, group(*self.notes),
                       xmlns="http://www.w3.org/2000/svg", width=WIDTH, height=self.y)

    def _take_room(self, symbol, words, size):
        width, height = symbol.room
        column = max(width, 76)
        if self.x + column > WIDTH - MARGIN:
            self._new_line()
        middle = self.x + column / 2
        self.notes.append(caption(middle, self.y + height + 12, words, size))
        self.x += column + 2
        self.bottom = max(self.bottom, self.y + height + 28)
        return middle + (symbol.origin[0] - 0.5) * width, self.y + symbol.origin[1] * height

    def _new_line(self):
        self.x, self.y = MARGIN, self.bottom
