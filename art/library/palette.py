"""The game's colours."""

PINE = "#12312b"
NIGHT = "#0d1f24"
CREAM = "#f7ecd4"
EMBER = "#f2622e"
AMBER = "#ffb838"
LAKE = "#2f9bc4"
MOSS = "#6f9a45"

BRICK = "#b5301f"
GLOW = "#ffe98f"
DEEP = "#1a5f8f"
SPRAY = "#a8ecff"
ROSE = "#c9477e"
SKIN = "#f2bd8f"
SOOT = "#a8968a"
BARK = "#6b4128"
STEEL = "#b9c6c8"
ASH = "#4a4a4f"


def channels(colour):
    return [int(colour[i:i + 2], 16) for i in (1, 3, 5)]


def mix(colour, other, share):
    """`colour` with that share of `other` stirred in."""
    pairs = zip(channels(colour), channels(other))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in pairs)
