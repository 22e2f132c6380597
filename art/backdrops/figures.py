"""Aircraft and people, from the side. All face +x; people are 200 tall and stand on the origin."""

from paint import circle, clipped, fade, polygon
from palette import AMBER, BRICK, CREAM, EMBER, GLOW, NIGHT, SPRAY
from svg import at, box, disc, element, group, line, shape

GLASS = "#16384a"
OCHRE = "#d9832a"


def blur_of_blades(x, y, across, down):
    return element("ellipse", cx=x, cy=y, rx=across, ry=down, fill=CREAM, fill_opacity=0.25)


def engine(x, y):
    return at(x, y, shape("M-46-4Q-10-15 22-11Q30 0 22 11Q-12 13-46-4Z", EMBER), shape("M-40-1L26 2 22 11Q-12 13-40-1Z", BRICK),
              shape("M25-6Q42 0 25 6Z", CREAM), blur_of_blades(31, 0, 7, 40), line("M30-34L32 34", NIGHT, 2, stroke_opacity=0.6))


def bomber():
    """A high-winged flying boat, banking so that both wings show."""
    hull = "M172 12Q168-2 140-7L122-25Q112-30 90-30H-40L-176-34-180-22-50 24-8 30-6 37H110Q160 34 172 12Z"
    return group(
        shape("M62-28L74-128Q58-136 36-130L2-28Z", OCHRE), shape("M71.5-108L74-128Q58-136 36-130L28.7-108Z", BRICK),
        engine(76, -58),
        shape("M-96-30Q-124-38-132-58L-152-116H-184L-180-26Z", AMBER), shape("M-144-94L-152-116H-184L-183-94Z", EMBER),
        shape(hull, AMBER),
        clipped(hull, shape("M-190-24L-60 12H180V50H-190Z", EMBER), shape("M-190-14L-50 24H180V50H-190Z", BRICK),
                line("M-190-27L-60 9H180", CREAM, 4), line("M-170-33L-40-29H110", GLOW, 4)),
        shape("M136-7L120-22H108V-7ZM104-22H88V-7H104Z", GLASS), *(disc(x, -8, 4, GLASS) for x in (-42, -62)),
        shape("M-140-62L-164-40H-190L-178-62Z", GLOW),
        shape("M60-28L20 26H-40L-4-28Z", OCHRE, fill_opacity=0.6),
        line("M-28 72V94", BRICK, 6), shape("M-58 92H-4Q-4 105-22 104Z", EMBER),
        shape("M62-33L-2 78Q-28 84-50 76L-4-33Z", "#ffdc7c"), shape("M9.5 58L-2 78Q-28 84-50 76L-42.4 58Z", EMBER),
        line("M6-26L-29 55", OCHRE, 2), engine(60, -6))


def helicopter():
    body = "M92 10Q90-6 66-24Q52-32 20-32H-34Q-52-22-70-18L-172-16V-7L-68 8Q-48 30-20 30H56Q90 28 92 10Z"
    return group(
        line("M-36 50H56Q68 50 72 42M-16 28L-22 50M36 28L42 50", NIGHT, 4.5), line("M2-44V-62", NIGHT, 6),
        shape("M-44-28L-38-46H18Q30-44 36-28Z", BRICK), shape("M-156-14L-180-54H-192L-176-8-184 12H-176Z", EMBER),
        shape(body, EMBER), clipped(body, shape("M-180-10L-66 0-40 14H100V40H-180Z", BRICK), line("M-180-12L-66-2-40 12H100", CREAM, 5)),
        shape("M86 2Q78-12 62-22H46V2ZM40-23H16V2H40ZM8-23H-22V-2H8Z", GLASS), line("M60-16L72-5", SPRAY, 3),
        blur_of_blades(2, -62, 168, 11), line("M-150-58L154-66", NIGHT, 3.5), disc(2, -62, 6, NIGHT),
        blur_of_blades(-184, -44, 25, 25), line("M-198-62L-170-26", NIGHT, 3))


def bucket(x, y):
    """Hangs from a helicopter at the origin."""
    return group(line(f"M4 30L{x} {y - 34}M{x - 21} {y}L{x} {y - 34} {x + 21} {y}", NIGHT, 2),
                 at(x, y, shape("M-23 0Q-25 28-13 42H13Q25 28 23 0Z", AMBER), shape("M-23 0Q-25 28-13 42H-3Q-11 24-9 0Z", OCHRE),
                    element("ellipse", rx=23, ry=5, fill=SPRAY, stroke=CREAM, stroke_width=2)))


def water_drop(dice):
    """The load falling away behind a bomber at the origin."""
    veils = []
    for i in range(26):
        start, reach, fall = dice.uniform(-20, 60), dice.uniform(70, 330), dice.uniform(210, 350)
        wide = dice.uniform(20, 60)
        veils.append(shape(f"M{start:.0f} 30Q{-reach * 0.6:.0f} 70 {-reach:.0f} {fall:.0f}h{wide:.0f}"
                           f"Q{-reach * 0.5 + wide:.0f} 80 {start + 22:.0f} 30Z",
                           fade(30, fall, (CREAM if i % 3 else SPRAY, 0.75), (CREAM if i % 2 else SPRAY, 0.3), (CREAM, 0))))
    falls = [dice.uniform(0.2, 1) for _ in range(120)]
    drops = "".join(circle(30 - t ** 0.7 * dice.uniform(60, 350), 40 + t * 270, dice.uniform(0.8, 2.4)) for t in falls)
    return group(*veils, shape(drops, CREAM, fill_opacity=0.7))


def head(colour, helmet):
    return group(shape("M-12-6H10L11 0 14 5 11 6 10 13 5 15 8 24H-18L-12 12Z", colour),
                 shape("M-14-5Q-14-22 0-22Q13-22 14-7L22-4 21-2-10-1-23 5-24 2Z", helmet))


def boot(x, y, colour):
    return at(x, y, shape("M-8-20H8L9-10Q21-8 21 1H-9Z", colour))


def nozzleman(colour, helmet, trim):
    return group(line("M-6-94L-22-54-46-18M6-94L34-60 32-18", colour, 21), boot(-48, 0, colour), boot(32, 0, colour),
                 shape("M-22-80L-16-116-4-152Q12-164 30-150L30-122 20-80Z", colour), line("M-10-146L-22-112", colour, 20),
                 line("M20-144L42-120 62-130M6-142L4-114 30-112", colour, 14), line("M-20-92L30-113 80-139", colour, 8),
                 line("M76-137L90-144", colour, 12, "butt"), at(20, -172, head(colour, helmet), turn=-6),
                 line("M-19-90L21-90M24-36H43M-42-40L-27-29", trim, 4, "butt"))


def chief(colour, helmet, trim):
    return group(line("M-8-96L-14-54-22-18M8-96L20-56 22-18", colour, 20), boot(-23, 0, colour), boot(22, 0, colour),
                 shape("M-21-84L-18-120-21-154Q0-168 20-154L18-120 21-84Z", colour), box(-38, -152, 22, 44, colour, 8),
                 line("M10-148L40-154", colour, 16), line("M40-154L64-166", colour, 12),
                 shape("M62-171L70-177 74-176 87-182 89-178 79-173 80-167 68-161Z", colour),
                 at(2, -178, head(colour, helmet), turn=-10),
                 line("M-20-95H20M11-36H31M-28-38L-8-34M52-167L58-156", trim, 4, "butt"))


def axeman(colour, helmet, trim):
    return group(line("M-6-96L-12-54-28-18M6-96L32-74 30-34", colour, 20), boot(-29, 0, colour), boot(30, -16, colour),
                 shape("M4 6L14-16H54L70 8Z", colour),
                 shape("M-21-84L-17-120-16-154Q4-166 22-152L20-120 21-84Z", colour), box(-35, -148, 22, 46, colour, 8),
                 line("M12-146L30-120 42-140", colour, 13), line("M58-134L-56-178", colour, 5),
                 shape("M-52-196L-44-181-48-170-48-152Q-62-152-72-162L-58-174-55-184Z", colour),
                 at(6, -177, head(colour, helmet)), line("M-20-95H20M21-50H41M-30-40L-11-32", trim, 4, "butt"))


def backlit(figure, rim=AMBER):
    """A dark figure with the light catching its leading edge."""
    return group(at(2, -1.2, figure(rim, GLOW, rim)), figure(NIGHT, BRICK, "#e08a2e"))


def jet(dice, start, crest, end):
    """Water thrown from `start`, widening and thinning as it goes."""
    def course(t, aside):
        x, y = ((1 - t) ** 2 * a + 2 * t * (1 - t) * b + t * t * c for a, b, c in zip(start, crest, end))
        return x, y + aside * (3 + 46 * t * t)

    strands = []
    for i in range(16):
        aside, reach = dice.uniform(-1, 1), dice.uniform(0.55, 1)
        upper = [course(reach * k / 20, aside - 0.3 * (1 - k / 20)) for k in range(21)]
        lower = [course(reach * k / 20, aside + 0.7 * (1 - k / 20)) for k in range(20, -1, -1)]
        strands.append(shape(polygon(upper + lower), CREAM if i % 2 else SPRAY, fill_opacity=0.45))
    drops = "".join(circle(*course(dice.uniform(0.45, 1.05), dice.gauss(0, 0.7)), dice.uniform(0.8, 2.4)) for _ in range(130))
    return group(*strands, shape(drops, SPRAY, fill_opacity=0.7))
