"""What the jewel screens' templates share: the layered jewel icon, the list row of an owned jewel, the colour
buttons over the list, and the shade behind a pop-up."""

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
    """A card with the jewel, its level and how many the player has; a tap on it chooses the jewel. The card keeps
    its shape on any screen."""
    return {
        "type": kind,
        "components": [{"type": "PaneWidget", "rect": [0, 0, 137, 142], "style": "card", "touchable": True,
                        "onClick": "OnUISpriteClicked"}, {"type": "PaneKeepsShape"}],
        "iconWidget": "@row",
        "count": {"rect": [8, 100, 121, 34], "style": "numberCenter"},
        "level": {"rect": [6, 4, 40, 26], "style": {"base": "caption", "size": 16}},
        # Beside the count, where the sparkle of an elite jewel's corner cannot cover it.
        "maxLevel": {"type": "PaneLabel", "rect": [92, 106, 42, 26], "style": {"base": "gold", "size": 16},
                     "text": "Jewel.Max"},
        **more,
        "children": {"row": icon("row", 84, [30, 10, 84, 84])},
    }


# The messages of the colour buttons, from every colour to the seven kinds: purple, blue, green, yellow, red,
# orange and cyan.
FILTER_MESSAGES = ("ChangeAllJewelList", "ChangePurpleJewelList", "ChangeBlueJewelList", "ChangeGreenJewelList",
                   "ChangeYellowJewelList", "ChangeRedJewelList", "ChangeOrangeJewelList", "ChangeCyanJewelList")
CHIP, CHIP_GAP, CHIP_HEIGHT = 68, 4, 60


def colour_filters(top, list_rect, keeps_height=False):
    """The colour buttons over a list, at `top`, and the mask over the list while it is rebuilt whole.

    Returns the nodes and the list controller's fields that name them. While a common socket is chosen only the five
    common colours stay; a crit socket takes only one kind, so none stays. With `keeps_height` the row of buttons keeps
    its height on a tall phone."""
    left = 320 - (len(FILTER_MESSAGES) * CHIP + (len(FILTER_MESSAGES) - 1) * CHIP_GAP) // 2
    nodes = {}
    for index, message in enumerate(FILTER_MESSAGES):
        name = f"filter{index}"
        chip = {"type": "PaneButton", "rect": [left + index * (CHIP + CHIP_GAP), top, CHIP, CHIP_HEIGHT],
                "style": {"base": "tab", "size": 20, "minSize": 14, "fit": "shrink"}, "onClick": message,
                "components": [{"type": "PaneKeepsShape"}]}
        if keeps_height:
            chip["keepsHeight"] = 1
        if index == 0:
            chip["text"] = "Jewel.FilterAll"
        else:
            chip["children"] = {f"{name}gem": icon(f"{name}gem", 52, [(CHIP - 52) // 2, (CHIP_HEIGHT - 52) // 2, 52, 52])}
        nodes[name] = chip
    nodes["listMask"] = {"type": "PaneWidget", "rect": list_rect, "touchable": True,
                         "style": {"fill": "#0000001a"}, "active": False}
    fields = {"colorButtons": [f"@filter{i}" for i in range(len(FILTER_MESSAGES))],
              "noCommonBtn": ["@filter0", "@filter6", "@filter7"],
              "commonBtn": [f"@filter{i}" for i in range(1, 6)],
              "mask": "@listMask"}
    return nodes, fields


def shaded(name, dialog):
    """A pop-up over the screen: the rest of the screen is shaded and takes no touches while it is open. The pop-up's
    components and references stay on the outer node, which the screen shows and hides."""
    outer = {key: dialog.pop(key) for key in ("components",) if key in dialog}
    dialog.pop("active", None)
    dialog.pop("touchable", None)
    return {"type": "PaneWidget", "rect": [0, 0, 640, 960], "style": "shade", "touchable": True, "active": False,
            **outer, "children": {f"{name}Frame": dialog}}
