"""Water, relief and plants. Plants grow only over grass, bush and trees, so they spare water, roads and houses."""

from .canvas import Canvas
from .route import parse
from .terrain import BUSH, DEEP, GRASS, GRAVEL, MARSH, SAND, SHALLOW, TREE, WATER, WILD


class Nature(Canvas):
    def lake(self, area, shallows=3, beach=1, shore=SAND):
        """Deep water inside shallows of varying width. A beach of 1 comes and goes; from 3 on it is unbroken."""
        depth = area.depth()
        if beach:
            width = beach + min(beach, 2) * 1.3 * area.noise(18, "beach").clip(-1, 1.5) * (1 if beach < 3 else 0.4)
            self.fill(area.holding(depth > -width) - self.where(WATER), shore)
        self.fill(area - self.where(DEEP), SHALLOW)
        shelf = (shallows * (1 + 0.6 * area.noise(14, "shallows"))).clip(min(shallows, 1))
        self.fill(area.holding(depth > shelf).smoothed(1.2) & area, DEEP)
        self.ground[area.cells] = 0
        return area

    def river(self, points, width=5, shallows=2.5, beach=0, shore=SAND):
        """Deep in the middle where it is wider than twice the shallows. Points may carry widths: "x,y,width"."""
        course = self.line(points, width)
        return self.lake(course.ragged(0.8) | course.shrunk(1) | self.line_core(points), shallows, beach, shore)

    def line_core(self, points):
        """The middle of a river, which stays wet however its banks wander: fire must find no gap."""
        return self.line([point[:2] for point in parse(points)], 2.2)

    def island(self, area, shallows=2.5, beach=1):
        """Grass in the water, ready to be planted."""
        self.fill(area.grown(beach + shallows).ragged(shallows / 2), SHALLOW, over=DEEP)
        if beach:
            self.fill(area.grown(beach).ragged(1.2), SAND, over=WATER)
        return self.fill(area, GRASS)

    def marsh(self, area, pools=0.15):
        area = self.fill(area, MARSH, over=(*WILD, SAND, SHALLOW))
        self.fill(area.shrunk(1).patches(pools, 4), SHALLOW)
        return area

    def hill(self, area, steps=1, inset=6, rise=2):
        """Raises the ground in terraces `inset` apart, whatever grows there. One step with a rise of 4 is a cliff."""
        for step in range(steps):
            terrace = area.shrunk(step * inset).ragged(inset / 3, 10).smoothed(1.2) if step else area
            self.ground[(terrace - self.where(WATER)).cells] += rise
        return area

    def rocks(self, area, share=0.3, terrain=GRAVEL):
        """Outcrops that stand proud of the grass."""
        outcrops = self.fill(area.patches(share, 6), terrain, over=(*WILD, SAND, terrain), lift=2)
        self.fill(outcrops.shrunk(1.5).smoothed(), terrain, lift=4)

    def wood(self, area, fringe=2, gaps=0.1, crowns=0.85):
        """Trees with a fringe of bush, bushy gaps, and that share of it under tall crowns."""
        if fringe:
            self.fill(area.grown(fringe * 0.7).ragged(fringe, 6), BUSH, over=GRASS)
        body = area.shrunk(1) | area.rim(2).dots(3.5, 3, 5)
        self.fill(body, TREE, over=WILD)
        holes = area.shrunk(3).patches(gaps, 7)
        self.fill(holes, BUSH, over=TREE)
        if crowns:
            self.fill((area.shrunk(1) - holes).dots(6, 3.6, 6, crowns), TREE, over=TREE, lift=1)
        return area

    def clearing(self, area, terrain=GRASS):
        self.fill(area.grown(1.2).ragged(1.5, 5), BUSH, over=TREE)
        return self.fill(area, terrain, over=WILD)

    def scrub(self, area, share=0.4, size=7):
        """Patches of bush over that share of the grass."""
        self.fill(area.patches(share, size) - self.tended, BUSH, over=GRASS)

    def trees(self, area, spacing=8, share=0.6, over=(GRASS, BUSH)):
        """Trees that stand alone or in small groups."""
        room = area & (self.where(over) - self.tended).shrunk(2)
        self.fill(room.dots(spacing, 3, 5.4, share), TREE, over=over)

    def meadow(self, area, tufts=0.2):
        """Breaks up open grass with groups of bushes over that share of it."""
        grass = area & (self.where(GRASS) - self.tended).shrunk(2)
        self.fill(grass.dots(3.5, 1.8, 3.8, tufts), BUSH, over=GRASS)
