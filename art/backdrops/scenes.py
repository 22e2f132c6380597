"""The five backdrops, each listed from far to near.

Text and cards lie over the middle, and an upright screen shows only x = 614 to 1306: so the middle stays dark, and
something worth seeing stands low in that strip.
"""

from buildings import canoe, church, cottage, engine_truck, flagpole, house, jetty, lookout, sailing_boat, tent
from figures import axeman, backlit, bomber, bucket, chief, helicopter, jet, nozzleman, water_drop
from fire import flames, smoke, sparks
from nature import (across, below, birds, cloud, forest, grass, height_at, mountains, pines, ripples, roughened, sky, stands,
                    stars, sun, wooded_ridge)
from paint import HEIGHT, WIDTH, clipped, fade, glow, mirrored, radiance
from palette import AMBER, BRICK, CREAM, EMBER, GLOW, MOSS, NIGHT, PINE, SPRAY, mix
from svg import at, box, group, line, shape


def splash(dice):
    burning = across(1010, 960, 935, 880, 800, 760, 650, left=640)
    spur = across(1075, 1020, 975, 950, 900, 860, left=900)
    crag = roughened(dice, [(0, 965), (250, 1000), (520, 1030), (850, 1062), (980, 1120), (1100, 1152)], 0.035)
    crew = [(axeman, 295, 1.3), (chief, 485, 1.34), (nozzleman, 750, 1.25)]
    return [
        sky(860, NIGHT, "#142833", "#27303f", "#583646", "#b4483a", "#ffa23c"), stars(dice, 130, 460),
        cloud(dice, 620, 672, 400, "#b04a3e", "#f07c3c"),
        mountains(dice, [(-80, 830), (130, 735), (330, 815), (560, 750), (780, 830), (960, 775), (1300, 880)],
                  fade(730, 900, "#c9553a", "#fb943c"), fade(730, 900, "#96403e", "#f5843a"), light_from=1),
        smoke(dice, [(1120, 900), (1230, 720), (1330, 520), (1290, 280), (1040, 60), (640, -70)], 50, 250,
              radiance(1450, 900, 950, "#c2472e", "#6b2f35", "#332833", "#1b232d", "#131f27"),
              radiance(1450, 900, 950, AMBER, "#b5432f", "#54303a", "#292935", "#1a242e")),
        smoke(dice, [(1520, 820), (1640, 650), (1740, 440), (1720, 200), (1540, -60)], 110, 320,
              radiance(1600, 820, 950, "#e2582c", "#7c3032", "#402833", "#24232e", "#19202a"),
              radiance(1600, 820, 950, GLOW, EMBER, "#9a3a33", "#55303a", "#322935")),
        glow(1520, 800, 760, EMBER, 0.75, 0.6),
        wooded_ridge(dice, across(850, 880, 850, 890, 900, 930, 900), 30, "#b8483a", "#f8873a", 40),
        wooded_ridge(dice, across(900, 940, 925, 960, 980, 960), 46, "#8c3738", "#e26234", 60),
        flames(dice, burning, 880, 2060, 250), wooded_ridge(dice, burning, 78, "#3d1c26", "#8f2f29", 20),
        stands(dice, burning, 56, 170, 34, "#4a1d27"), glow(1440, 950, 460, EMBER, 0.7, 0.35), flames(dice, spur, 1120, 1800, 165),
        forest(dice, [(0, 1130), (700, 1120), *spur], 92, fade(860, 1150, "#261821", "#48202a"), 0.3),
        stands(dice, spur, 80, 170, 16, "#241720"), sparks(dice, 1560, 800, 250, 190),
        at(1570, 490, mirrored(water_drop(dice), bomber()), scale=1.1, turn=-7),
        at(290, 460, at(0, 0, helicopter(), turn=7), bucket(-40, 180), scale=0.92),
        jet(dice, (860, height_at(crag, 750) - 176), (1100, 760), (1340, 900)),
        forest(dice, across(1200, 1170, 1150, 1090, left=1000), 150, NIGHT),
        line("M728 942Q660 975 640 1020T500 1040", NIGHT, 10),
        *(at(x, height_at(crag, x) + 6, backlit(figure), scale=size) for figure, x, size in crew),
        shape(below(crag), NIGHT), grass(dice, crag, 26, 40, NIGHT),
        pines(dice, NIGHT, (20, 1000, 470), (130, 1010, 290), (1890, 1152, 460), (1770, 1160, 300)),
    ]


def worlds(dice):
    knoll = roughened(dice, [(0, 850), (170, 835), (360, 850), (520, 980), (800, 1100), (1100, 1152)], 0.05)
    ridges = [(across(800, 770, 810, 830, 790, 820, 800, 770), 14, "#5c8580", "#b9b48c"),
              (across(820, 860, 880, 835, 870, 890, 830, 850), 24, "#3f7170", "#8ba389"),
              (across(900, 890, 930, 960, 950, 900, 930, 880), 38, "#2a5a59", "#5f8c7c"),
              (across(980, 990, 1000, 1040, 1030, 1010, 950), 62, "#1a4342", "#376a61")]
    return [
        sky(790, NIGHT, "#122f3b", "#1b4654", "#2f6168", "#75877a", "#f0b062"), stars(dice, 260, 520),
        sun(1640, 668, 62, AMBER),
        cloud(dice, 1700, 470, 520, "#39626a", "#e5a56c"), cloud(dice, 140, 590, 460, "#457074", "#bd9f78"),
        mountains(dice, [(-60, 760), (200, 660), (460, 750), (740, 665), (900, 730), (1130, 615), (1400, 745), (1500, 705),
                         (1660, 760), (1870, 630), (2100, 740)],
                  fade(610, 830, "#a3957c", "#dcbb86"), fade(610, 830, "#4d7078", "#b7b08c"), light_from=1),
        *(wooded_ridge(dice, *ridge, 50) for ridge in ridges),
        glow(1640, 740, 560, AMBER, 0.4, 0.6), birds(NIGHT, (1530, 570, 1.2), (1470, 598, 0.9), (1575, 545, 0.7), (1210, 560, 0.8)),
        forest(dice, across(1100, 1120, 1150, 1130, 1050), 115, PINE),
        forest(dice, across(860, 880, 990, 1080, 1160, right=1000), 105, PINE),
        glow(185, 390, 240, AMBER, 0.35), at(185, 842, lookout(NIGHT), scale=1.3), shape(below(knoll), NIGHT),
        grass(dice, knoll, 22, 50, NIGHT),
        pines(dice, NIGHT, (20, 860, 330), (340, 860, 220), (430, 930, 180), (500, 990, 210), (590, 1030, 150), (680, 1080, 190),
              (1880, 1170, 430), (1770, 1170, 280)),
    ]


def training_camp(dice):
    meadow, verge = across(905, 925, 950, 955, 930, 900), across(1090, 1120, 1140, 1135, 1100, 1080)
    return [
        sky(740, "#17465c", "#1f5f78", "#35808f", "#82ad9f", "#fbd98e"), sun(250, 520, 66, GLOW),
        cloud(dice, 330, 225, 520, "#5f9ba4", "#f7dfae"), cloud(dice, 1760, 235, 400, "#3d7f92", "#c5cdb4"),
        mountains(dice, [(-80, 640), (60, 570), (300, 660), (560, 530), (760, 610), (1040, 470), (1270, 590), (1640, 340), (2050, 600)],
                  fade(400, 780, "#7fa5a0", "#a7bd9f"), fade(340, 780, ("#24586e", 0.72), ("#4d8486", 0.6)), (500, "#f7e3bd")),
        wooded_ridge(dice, across(700, 720, 680, 660, 700, 660, 610), 22, "#3b7470", "#8fb394", 50),
        wooded_ridge(dice, across(770, 790, 760, 790, 750, 720), 44, "#255a52", "#5e9078", 70),
        *(shape(f"M250 520L{x} 1000h{wide}Z", fade(520, 960, (GLOW, 0.2), (GLOW, 0))) for x, wide in ((-60, 130), (260, 110), (560, 190), (1000, 300))),
        wooded_ridge(dice, across(870, 890, 900, 900, 880, 850), 92, "#173f37", "#2c5f47", 40),
        shape(below(meadow), fade(900, 1152, "#8fae4e", "#547f3e", "#2a5434")),
        shape("M1000 950Q1130 985 1000 1030T800 1152H1090Q980 1090 1090 1035T1030 949Z", fade(950, 1152, "#d3bd7c", "#7d7c48")),
        at(1715, 925, lookout(PINE), scale=1.15), at(520, 990, flagpole(CREAM)),
        *(at(x, y, shape("M-60 0H150L250 16H10Z", PINE, fill_opacity=0.35), tent(colour), scale=size)
          for x, y, size, colour in ((370, 965, 0.75, CREAM), (190, 1030, 1.2, AMBER), (590, 1010, 0.85, CREAM))),
        at(1530, 1035, shape("M-110-2H120L190 12H-60Z", PINE, fill_opacity=0.4), mirrored(engine_truck()), scale=1.15),
        line("M1420 1000Q1330 1070 1280 1050T1212 1010", CREAM, 4.5),
        at(1200, 1062, mirrored(backlit(nozzleman)), scale=0.56), at(1356, 1062, mirrored(backlit(chief)), scale=0.54),
        jet(dice, (1150, 982), (1000, 890), (850, 975)),
        at(820, 1050, flames(dice, [(-30, -36), (30, -36)], -20, 22, 84), box(-25, -42, 50, 46, NIGHT, 4), line("M-25-28H25M-25-10H25", BRICK, 3)),
        at(1440, 170, mirrored(at(0, 0, helicopter(), turn=5)), scale=0.5), birds(PINE, (400, 420, 1), (450, 440, 0.8), (365, 452, 0.6)),
        shape(below(verge), NIGHT), grass(dice, verge, 40, 110, NIGHT),
        pines(dice, NIGHT, (10, 1120, 760), (1910, 1110, 700), (1810, 1110, 340)),
    ]


def lake_country(dice):
    shore = 720
    hills = group(
        mountains(dice, [(-100, 600), (200, 470), (480, 600), (760, 540), (1000, 630), (1250, 570), (1560, 670), (1860, 560), (2100, 650)],
                  fade(470, 720, "#7ba0a6", "#c6c4a2"), fade(470, 720, "#37708a", "#86aba4"), light_from=1),
        wooded_ridge(dice, across(600, 630, 690, 670, 700, 715, 680, 650), 22, "#2c6670", "#5e9690", 20),
        forest(dice, across(650, 670, 700, 728, right=900), 44, "#1c4e52"), forest(dice, across(728, 700, 670, left=1700), 44, "#1c4e52"))
    point, far_point = across(880, 890, 905, 935, 985, right=600), across(852, 815, 805, 800, left=1640)
    bank = across(1080, 1120, 1170, 1180, 1130, 1070)
    return [
        sky(shore, "#123a56", "#195575", "#2a7896", "#74a9ac", "#ffd58c"), sun(1590, 560, 58, GLOW),
        cloud(dice, 1640, 310, 600, "#5392a6", "#fbdcaa"), cloud(dice, 270, 250, 500, "#2f7190", "#a9c1b8"), hills,
        box(0, shore, WIDTH, HEIGHT - shore, fade(shore, HEIGHT, "#6fb0b4", "#2a86a8", "#1a5f82", "#123f5a")),
        group(clipped(below([(0, 0), (WIDTH, 0)], shore), hills), transform=f"translate(0 {2 * shore}) scale(1 -1)", opacity=0.42),
        glow(1590, 780, 380, GLOW, 0.5, 0.7), ripples(dice, 1590, 50, shore + 4, 1060, 80, GLOW, 0.8),
        ripples(dice, 900, 520, shore + 4, 1140, 150, SPRAY, 0.2),
        shape("M1630 852H1920V900Q1740 896 1630 852Z", PINE, fill_opacity=0.35),
        forest(dice, far_point[20:], 100, "#153f3e", floor=852), shape(below(far_point, 853), "#153f3e"),
        at(1770, 842, cottage("#d9b878", BRICK), scale=0.55),
        at(1420, 830, sailing_boat(), scale=0.85), at(1130, 770, sailing_boat(), scale=0.4),
        shape("M0 980H610Q420 1050 0 1070Z", NIGHT, fill_opacity=0.35), ripples(dice, 300, 40, 996, 1080, 18, AMBER, 0.55),
        at(540, 975, jetty(200, NIGHT)), pines(dice, "#17433c", (150, 900, 330), (250, 900, 270), (400, 920, 240), (470, 950, 160)),
        shape(below(point, 988), fade(880, 988, MOSS, "#2f5a38", PINE)), glow(300, 880, 240, AMBER, 0.3),
        at(250, 925, cottage(BRICK, "#23303a"), scale=1.25), at(1000, 1040, canoe(NIGHT), scale=1.25),
        at(1540, 130, mirrored(bomber()), scale=0.42, turn=-4), birds(PINE, (1730, 450, 1), (1780, 470, 0.8), (1690, 480, 0.6)),
        shape(below(bank), NIGHT), grass(dice, bank, 80, 70, NIGHT), pines(dice, NIGHT, (15, 1100, 780), (1915, 1100, 560)),
    ]


def town(dice, skyline, left, right, size, wall):
    houses, x = [], left
    while x < right:
        colour = mix(wall, dice.choice((CREAM, EMBER, NIGHT, wall)), 0.16)
        houses.append(at(x, height_at(skyline, x) + dice.uniform(-8, 8), house(dice, colour, mix("#4a1f28", wall, 0.15)), scale=size))
        x += size * dice.uniform(40, 62)
    trees = [(x, height_at(skyline, x) + 30, size * dice.uniform(80, 125)) for x in dice.sample(range(left, right), 16)]
    return group(*houses, pines(dice, "#261c2c", *trees))


def threatened_town(dice):
    slope = roughened(dice, [(500, 900), (900, 750), (1130, 610), (1290, 600), (1500, 450), (1660, 450), (1920, 310)], 0.07)
    spur = across(900, 830, 760, 660, 620, 590, left=900)
    quay = 1040
    return [
        sky(840, "#141c30", "#1f2540", "#382e50", "#6d3d58", "#c85a4c", "#ffa850"), stars(dice, 170, 460),
        shape("M250 130A42 42 0 1 0 300 191A40 40 0 0 1 250 130Z", CREAM),
        cloud(dice, 240, 560, 520, "#5d3a56", "#e0714f"),
        mountains(dice, [(-100, 760), (150, 640), (380, 760), (620, 670), (1000, 830)],
                  fade(640, 900, "#a85058", "#d9714f"), fade(640, 900, "#5a3554", "#b65a50"), light_from=1),
        smoke(dice, [(1480, 500), (1500, 360), (1400, 190), (1130, 60), (760, -40)], 50, 190,
              radiance(1560, 520, 800, "#b5422f", "#54293a", "#292338", "#1a1e31"),
              radiance(1560, 520, 800, AMBER, "#a53e38", "#472b40", "#25233a")),
        smoke(dice, [(1780, 440), (1820, 280), (1760, 110), (1600, -70)], 70, 210,
              radiance(1700, 440, 640, "#c94c2e", "#602c39", "#2e2337"), radiance(1700, 440, 640, AMBER, "#d05234", "#5d2e3e")),
        glow(1620, 460, 620, EMBER, 0.7, 0.7), flames(dice, slope, 1080, 2040, 140),
        wooded_ridge(dice, slope, 34, "#401f2e", "#7d3742", 0), stands(dice, slope, 28, 260, 70, "#46202f"),
        glow(1560, 660, 440, EMBER, 0.7, 0.5),
        flames(dice, spur, 1280, 1900, 100), wooded_ridge(dice, spur, 44, "#2c1c2c", "#57303f", 20),
        stands(dice, spur, 38, 200, 36, "#2c1c2c"), sparks(dice, 1650, 480, 170, 110),
        wooded_ridge(dice, across(830, 860, 900, 890, 860, 800, 780), 48, "#2b2238", "#4a2e44", 60),
        glow(1000, 960, 900, AMBER, 0.3, 0.16),
        town(dice, across(900, 925, 950, 930, 880, 850), 120, 1900, 0.75, "#6a4152"), at(420, 940, church("#b87a68", "#3a1c28"), scale=1.2),
        town(dice, across(950, 970, 985, 975, 940, 915), 60, 1900, 0.95, "#84505a"), at(1150, 1010, church("#b87a68", "#3a1c28"), scale=0.8),
        town(dice, across(1010, 1020, 1026, 1024, 1005, 990), 30, 1900, 1.15, "#553548"),
        box(0, quay, WIDTH, HEIGHT - quay, fade(quay, HEIGHT, "#4a2c40", "#141c30")), box(0, quay - 14, WIDTH, 20, "#1c1a2a"),
        ripples(dice, 1000, 480, quay + 10, HEIGHT, 90, AMBER, 0.35), ripples(dice, 1560, 110, quay + 10, HEIGHT, 40, EMBER, 0.6),
        at(520, 200, at(0, 0, helicopter(), turn=7), bucket(-34, 170), scale=0.42),
        forest(dice, across(1060, 1110, 1200, right=420), 150, NIGHT), pines(dice, NIGHT, (30, 1120, 560), (1900, 1190, 470), (1800, 1200, 270)),
    ]


SCENES = {"splash": splash, "worlds": worlds, "world0": training_camp, "world1": lake_country, "world2": threatened_town}
