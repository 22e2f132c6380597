"""Things that people have built. Each stands on the origin."""

from paint import fade, polygon
from palette import AMBER, BRICK, CREAM, EMBER, GLOW, NIGHT, mix
from svg import at, box, disc, group, line, shape


def lookout(colour):
    """430 tall."""
    levels = [(62 - 8 * i, -76 * i) for i in range(5)]
    braces = "".join(f"M{-w0} {y0}L{w1} {y1}H{-w1}L{w0} {y0}" for (w0, y0), (w1, y1) in zip(levels, levels[1:]))
    rails = "M-76-336H76" + "".join(f"M{x} -336v28" for x in range(-76, 77, 19))
    return group(line("M-65 30L-30-304M65 30L30-304", colour, 8), line(braces + "M-34-270L-66-304M34-270L66-304", colour, 3.5),
                 box(-52, -378, 104, 72, colour), *(box(-45 + 23 * i, -369, 20, 31, fade(-369, -338, GLOW, AMBER)) for i in range(4)),
                 box(-80, -310, 160, 9, colour), line(rails, colour, 2.5), shape("M-80-374L0-414 80-374Z", colour),
                 line("M0-410V-456", colour, 2.5), shape("M1-456L36-447 1-438Z", EMBER))


def tent(canvas):
    return group(shape("M0-80L104-76 152 0H50Z", mix(canvas, "#8a4a22", 0.45)), shape("M-56 0Q-20-40 0-80Q20-40 56 0Z", canvas),
                 shape("M-20 0Q-4-30 0-60Q4-30 20 0Z", NIGHT), line("M0-90V-80L-84 2M104-84V-76L176 2", CREAM, 1.4, stroke_opacity=0.6))


def flagpole(colour):
    return group(line("M0 0V-250", colour, 4), disc(0, -252, 4.5, AMBER),
                 shape("M2-244Q26-254 46-242T92-238L74-220 90-200Q66-194 46-204T2-200Z", EMBER),
                 shape("M32-240L41-225H37L44-213H34V-208H30V-213H20L27-225H23Z", CREAM))


def engine_truck():
    wheels = (group(disc(x, -18, 19, NIGHT), disc(x, -18, 8, CREAM)) for x in (-62, 66))
    return group(box(-108, -78, 132, 54, BRICK, 5), shape("M28-24V-88H70L86-60 108-54V-24Z", EMBER),
                 shape("M38-80H66L77-60H38Z", "#bfe3e0"), box(-108, -48, 216, 6, CREAM), box(-112, -28, 226, 8, NIGHT),
                 box(44, -95, 16, 7, AMBER, 2), *(box(x, -72, 34, 19, EMBER, 2) for x in (-100, -59, -18)),
                 line("M-104-82H18M-104-92H18" + "".join(f"M{x} -92v10" for x in range(-96, 18, 15)), CREAM, 2.2), *wheels)


def cottage(wall, roof):
    panes = (group(box(x, -46, 20, 24, GLOW), line(f"M{x + 10} -46v24M{x} -34h20", roof, 2)) for x in (-36, 52, 92))
    return group(box(76, -122, 15, 36, mix(roof, NIGHT, 0.4)), box(28, -62, 104, 62, mix(wall, NIGHT, 0.35)),
                 shape("M-52 0V-60L-10-104 32-60V0Z", wall), shape("M-10-108H102L144-56H36Z", roof),
                 line("M-60-54L-10-106 38-56", CREAM, 4), *panes, box(-4, -46, 20, 46, roof), disc(-10, -72, 7, GLOW),
                 box(-60, -2, 200, 8, NIGHT))


def jetty(length, colour):
    return group(box(0, -6, length, 8, colour), line("".join(f"M{x} -16v44" for x in range(length - 6, 0, -44)), colour, 6))


def canoe(colour):
    paddlers = (at(x, 0, line("M0-8L3-30M3-28L18-18", colour, 9), disc(5, -38, 6.5, colour),
                   line("M-4-41H14M22-34L6 12", colour, 2.6)) for x in (-38, 28))
    return group(*paddlers, shape("M-80-20Q-60-10 0-10T80-20Q80 4 56 4H-56Q-80 4-80-20Z", EMBER),
                 shape("M-70 7H70Q0 24-70 7Z", colour, fill_opacity=0.4))


def sailing_boat():
    return group(shape("M0-12V-112Q36-60 48-12Z", CREAM), shape("M-4-12V-96Q-30-50-40-12Z", AMBER), shape("M-44-8H50L38 4H-32Z", NIGHT))


def house(dice, wall, roof):
    half, tall = dice.uniform(17, 28), dice.uniform(28, 58)
    ridge = dice.choice((0, half * 0.6))
    windows = [box(x - 3, -tall + y, 6, 9, AMBER if dice.random() < 0.6 else roof)
               for x in (-half * 0.5, half * 0.3) for y in range(8, int(tall) - 8, 18)]
    return group(box(-half, -tall, 2 * half, tall + 40, wall), box(half * 0.6, -tall, half * 0.4, tall + 40, mix(wall, AMBER, 0.2)),
                 box(-half * 0.6, -tall - 22, 5, 16, roof),
                 shape(polygon([(-half - 4, -tall), (-ridge, -tall - 19), (ridge, -tall - 19), (half + 4, -tall)]), roof), *windows)


def church(wall, roof):
    return group(box(-90, -70, 80, 110, wall), shape("M-96-68L-78-100H-10V-68Z", roof), box(-19, -150, 38, 190, wall),
                 box(9, -150, 10, 190, mix(wall, AMBER, 0.3)), shape("M-24-148Q-8-166 0-232Q8-166 24-148Z", roof),
                 disc(-2, -102, 8, GLOW), *(box(x, y, 9, 20, AMBER, 4.5) for x, y in ((-7, -141), (-74, -58), (-50, -58))))
