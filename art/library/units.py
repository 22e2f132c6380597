"""The seven kinds of unit, with their icons and menus. Every origin is the unit's place on the map."""

import glyphs
import people
from aircraft import AIRCRAFT_SPAN, airframe, cabin, rotor
from palette import AMBER, ASH, BRICK, CREAM, DEEP, EMBER, GLOW, LAKE, NIGHT, PINE, ROSE, SOOT, SPRAY
from sheet import Symbol
from svg import around, at, box, centred, child, disc, edge, group, instance, line, polar, ring, shape, star

# The game measures these widths: they decide how much ground gets wet.
SPRAY_WIDTH = 36
BOMBER_LOAD_WIDTH = AIRCRAFT_SPAN
HELICOPTER_LOAD_WIDTH = 34

MENU_RADIUS = 60


def token(field, *art, rim=CREAM):
    """A round badge, 40 across. The rim is drawn last and trims the art."""
    return group(disc(0, 0, 20, NIGHT), disc(0, 0, 17, field), *art, ring(17.4, rim, 2.6))


def pip(field, glyph):
    """A small second badge on a token's lower right."""
    return at(12.5, 12.5, disc(0, 0, 7.5, NIGHT), disc(0, 0, 6.4, field), at(0, 0, glyph, scale=0.4))


def ablaze(portrait):
    tongue = glyphs.flame(**edge(NIGHT, 1.4))
    return group(at(-12, -11, tongue, scale=0.8, turn=-22), at(12, -11, tongue, scale=0.8, turn=22),
                 at(0, -16, tongue, scale=0.9),
                 token(BRICK, portrait, rim=GLOW), at(-11, 12, tongue, scale=0.55), at(11, 12, tongue, scale=0.55))


def water(width):
    """A translucent splash, exactly that wide."""
    radius = width / 2
    drops = around(10, at(0, -radius * 0.76, glyphs.drop(CREAM), scale=round(radius / 130, 2), turn=180))
    return [star([radius - 0.5, radius * 0.93] * 20, "#5fd4f5", fill_opacity=0.72,
                 stroke=CREAM, stroke_width=1, stroke_linejoin="round"),
            disc(0, 0, radius * 0.6, SPRAY, fill_opacity=0.6), drops]


def spray_circle():
    """Shown at one and a half or twice this size, so only its outer part is seen beside the token."""
    radius = SPRAY_WIDTH / 2
    jets = around(12, line("M0-11.5V-14", SPRAY, 0.7), disc(0, -15.8, 0.55, CREAM),
                  at(0, 0, disc(0, -13.5, 0.5, SPRAY), turn=15))
    return child("waterRadius", disc(0, 0, radius, SPRAY, fill_opacity=0.14),
                 ring(radius - 0.4, SPRAY, 0.8, stroke_opacity=0.9),
                 jets, data_bounds=centred(SPRAY_WIDTH))


def menu(**buttons):
    def button(name, glyph, degrees):
        x, y = polar(MENU_RADIUS, degrees)
        return child(name, token(CREAM, glyph, rim="#ffffff"), transform=f"translate({x:.1f} {y:.1f})")

    entries = {"depthButton": glyphs.send_behind()} | buttons
    return child("menu",
                 *(button(name, glyph, degrees) for (name, glyph), degrees in zip(entries.items(), (-90, -45, -135))))


def team_parts(icon, **buttons):
    # Transparent clips still take the pointer, so both areas lie under the icon and cover little beside it.
    dashes = dict(stroke_dasharray="7.3 5", stroke_linecap="round")
    return [child("touchArea", disc(0, 0, 20, CREAM), opacity=0),
            child("overlapArea", ring(23.5, NIGHT, 4, **dashes), ring(23.5, CREAM, 2, **dashes), opacity=0),
            instance("img", icon), menu(**buttons)]


def unit(kind, *parts, room=(60, 60), origin=(0.5, 0.5)):
    return Symbol(kind, list(parts), attributes=dict(data_class=kind, data_listed="false"), room=room, origin=origin)


TEAM_ROOM = dict(room=(130, 116), origin=(0.5, 0.72))


def hoser():
    water_pip = pip(DEEP, glyphs.drop())
    icon = Symbol("HoserIcon", is_icon=True, frames={
        "spraying": [token(DEEP, glyphs.nozzle())],
        "running": [token(LAKE, people.firefighter()), water_pip],
        "onFire": [ablaze(people.firefighter(alarmed=True))],
        "hoseBurnt": [token(ASH, people.firefighter(alarmed=True, skin=SOOT)), pip(BRICK, glyphs.cross(CREAM))],
        "retreating": [token(DEEP, people.firefighter(alarmed=True), rim=AMBER), pip(AMBER, glyphs.exclamation(NIGHT))],
    })
    parts = team_parts(icon.id, backupButton=glyphs.turn_back(), unhookButton=glyphs.unhooked())
    return [unit("Hoser", spray_circle(), *parts, **TEAM_ROOM), icon]


def chopper():
    icon = Symbol("ChopperIcon", is_icon=True, frames={
        "cutting": [token(AMBER, glyphs.chainsaw())],
        "walking": [token(AMBER, people.sawyer()), pip(PINE, glyphs.axe())],
        "onFire": [ablaze(people.sawyer(alarmed=True))],
    })
    parts = team_parts(icon.id, cutButton=glyphs.chainsaw(bar=AMBER), runButton=glyphs.footprints(PINE))
    return [unit("Chopper", *parts, **TEAM_ROOM), icon]


def civilian():
    flood = shape("M-16.5 3Q-13.5 0-11 3T-5.5 3T0 3T5.5 3T11 3T16.5 3A16.8 16.8 0 0 1-16.5 3Z", DEEP,
                  **edge(SPRAY, 1.2))
    waving = token(ROSE, people.hiker())
    looks = {"spared": waving, "waiting": waving, "onFire": ablaze(people.hiker(alarmed=True)),
             "drowning": token(LAKE, people.hiker(alarmed=True), flood, at(0, 9.5, glyphs.waves(LAKE, 2), scale=0.8))}
    # As large as a team, since the helicopter carries it at half size.
    icon = Symbol("civilianIcon", is_icon=True, frames={label: [art] for label, art in looks.items()})
    return [unit("Civilian", instance("img", icon.id)), icon]


def fire_hydrant():
    # It stands at half size for most of the time.
    badge = [at(0, 0, token(SPRAY, glyphs.hydrant()), scale=1.2)]
    icon = Symbol("FireHydrantIcon", is_icon=True, frames={"placed": badge, "ready": badge})
    return [unit("FireHydrant", instance("img", icon.id)), icon]


def boom():
    def warning_sign(field):
        return at(0, 0, box(-14, -14, 28, 28, NIGHT, 4.5), box(-12.8, -12.8, 25.6, 25.6, CREAM, 3.5),
                  box(-11, -11, 22, 22, field, 2), turn=45)

    # At five times this size the blast is as wide as the ground that it sets alight.
    spikes = [13, 7.5, 11, 7, 13.5, 8, 10.5, 7, 12.5, 7.5, 11.5, 6.8, 13.5, 7.8, 10.5, 7, 12.8, 7.4, 11, 7.2]
    blast = [star(spikes, EMBER, **edge(BRICK, 0.6)), star([r * 0.74 for r in spikes], AMBER, turn=18),
             star([r * 0.48 for r in spikes], GLOW), disc(0, 0, 2.6, "#ffffff"), around(5, disc(0, -12.2, 0.6, GLOW))]
    icon = Symbol("BoomIcon", is_icon=True, frames={
        "spent": [star([r * 0.9 for r in spikes], ASH, **edge(NIGHT, 0.6)), disc(0, 0, 4.5, NIGHT)],
        "armed": [warning_sign(AMBER), at(0, 0, glyphs.fuel_drum(), scale=0.8)],
        "exploding": blast,
    })
    return [unit("Boom", instance("img", icon.id)), icon]


def load(width):
    return child("waterDrop", *water(width), data_bounds=centred(width))


def helicopter():
    craft = child("helicopter", cabin(), child("blades", *rotor()))
    return [unit("Helicopter", child("img", load(HELICOPTER_LOAD_WIDTH), craft), room=(80, 70))]


def bomber():
    return [unit("Bomber", child("img", load(BOMBER_LOAD_WIDTH), airframe()), room=(80, 70))]
