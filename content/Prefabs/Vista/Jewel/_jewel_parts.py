"""What the jewel screens' templates share: the layered jewel icon and the list row of an owned jewel."""

LAYERS = ("back", "middle", "front", "rune", "elite")
# What is chosen is ringed in gold, over its frame.
RIM = {"background": "frame_slot_rim", "tint": "#ffc83c"}


def icon(name, size, rect=None):
    """A jewel icon of five layers filling a square of `size`, placed at `rect` when one is given."""
    layer = {"rect": [0, 0, size, size]}
    return {"type": "PaneWidget", "rect": rect or [0, 0, size, size],
            "components": [{"type": "JewelIconWidget", **{part: f"@{name}{part}" for part in LAYERS}}],
            "children": {f"{name}{part}": {"type": "PaneImage", **layer} for part in LAYERS}}


def jewel_row(kind, **more):
    """A card with the jewel, its level and how many the player has; a tap on it chooses the jewel."""
    return {
        "type": kind,
        "components": [{"type": "PaneWidget", "rect": [0, 0, 137, 142], "style": "card", "touchable": True,
                        "onClick": "OnUISpriteClicked"}],
        "iconWidget": "@row",
        "count": {"rect": [8, 100, 121, 34], "style": "numberCenter"},
        "level": {"rect": [6, 4, 40, 26], "style": {"base": "caption", "size": 16}},
        # Beside the count, where the sparkle of an elite jewel's corner cannot cover it.
        "maxLevel": {"type": "PaneLabel", "rect": [92, 106, 42, 26], "style": {"base": "gold", "size": 16},
                     "text": "Jewel.Max"},
        **more,
        "children": {"row": icon("row", 84, [30, 10, 84, 84])},
    }
