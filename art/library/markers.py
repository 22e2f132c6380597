"""What the map shows besides units and terrain: path ends, anchors, the hose reel, embers and smoke."""

import glyphs
from aircraft import airframe
from palette import AMBER, CREAM, DEEP, EMBER, GLOW, NIGHT, SPRAY, STEEL
from sheet import Symbol
from svg import around, at, box, centred, disc, edge, line, ring, shape

PICK_UP = "#ff5a48"
SMOKE_WIDTH = 8


def target(colour, *glyph):
    """A dark sight, ringed in the colour of the path that leads to it, so that it is never taken for a unit."""
    ticks = around(4, shape("M-3-13 0-17.5 3-13Z", colour, **edge(NIGHT, 1.1)))
    return [ticks, disc(0, 0, 14.4, NIGHT), ring(12.4, colour, 1.8), at(0, 0, *glyph, scale=0.72)]


def lasso():
    """An open sight that goes round the unit to be lifted. Its faint inside still takes the pointer."""
    ticks = around(4, shape("M-3.4-24 0-29 3.4-24Z", PICK_UP, **edge(NIGHT, 1.1)))
    badge = at(17, -17, disc(0, 0, 10, NIGHT), ring(8.6, PICK_UP, 1.4), at(0, 0, glyphs.hook(CREAM), scale=0.52))
    return [disc(0, 0, 23, PICK_UP, fill_opacity=0.06), ticks, ring(23, NIGHT, 5), ring(23, PICK_UP, 2.6), badge]


def end_point():
    return Symbol("EndPoint", frames={
        "move": target(CREAM, glyphs.flag(CREAM)),
        "connect": target(SPRAY, glyphs.drop(shine=DEEP)),
        "plain": target(CREAM, disc(0, 0, 5, CREAM)),
        "cut": target(AMBER, glyphs.chainsaw(body=AMBER, trim=AMBER)),
        "pickUp": lasso(),
        "pump": target(SPRAY, glyphs.pumping(SPRAY)),
        "dropOnFire": target(SPRAY, glyphs.dousing()),
        "dropOnNothing": target(STEEL, glyphs.no_water()),
        "bomberRun": target(SPRAY, at(0, 0, airframe(), scale=0.46, turn=-45)),
    })


def handle(field, *glyph):
    """A square plate with an arrow on each side: it can be dragged."""
    arrows = around(4, shape("M-4-15.5 0-20 4-15.5Z", CREAM, **edge(NIGHT, 1.1)))
    return [arrows, box(-14, -14, 28, 28, NIGHT, 7), box(-12.8, -12.8, 25.6, 25.6, CREAM, 6),
            box(-11, -11, 22, 22, field, 4.4),
            at(0, 0, *glyph, scale=0.72)]


def anchors():
    return [Symbol("AnchorPoint", handle(DEEP, glyphs.pumping(SPRAY))),
            Symbol("AnchorPointDrop",
                   frames={"fire": handle(NIGHT, glyphs.dousing()), "noFire": handle(NIGHT, glyphs.no_water())})]


def hose_reel():
    return Symbol("RewindHoseIcon", [disc(0, 0, 11.5, NIGHT), disc(0, 0, 10.4, CREAM), disc(0, 0, 8.8, DEEP),
                                     line("M0-3.4A3.8 3.8 0 0 1 0 4.2A5 5 0 0 1 0-6A6.4 6.4 0 0 1 6.4 1", SPRAY, 1.5),
                                     disc(0, 0.3, 1.8, AMBER)])


def ember():
    """Placed by a cell's corner, so it is drawn about that cell's middle."""
    return Symbol("Fire", [at(2.5, 2.5, disc(0, 0, 7, EMBER, fill_opacity=0.25), disc(0, 0, 5, AMBER, fill_opacity=0.4),
                              at(0, -0.5, glyphs.flame(), scale=0.42), disc(0, 1.5, 1.6, GLOW))])


def smoke():
    """Only its width counts: puffs are drawn as circles of three to six times that."""
    return Symbol("Smoke", [disc(0, 0, SMOKE_WIDTH / 2, "#cccccc")], attributes=dict(data_bounds=centred(SMOKE_WIDTH)))
