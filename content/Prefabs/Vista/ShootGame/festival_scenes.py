"""What each season's festival of the bow lays over the range, and the light its chests open with.

A scene stands centred on the range's anchor and covers the sky and ground between the head and the bow; its pieces
drift along a short stretch, fading in and out so that each may start again unseen. The light takes the plain light's picture in
the festival's colour.
"""
from bake import write_yaml

# The part of the range that a scene covers, centred on its anchor.
SIZE = [640, 560]


def piece(picture, x, y, size, drift, seconds, delay, turn=0):
    """One leaf, flake, heart or star: it fades in and out as it moves by `drift` in `seconds`, over and over.

    A tween moves the node itself, whose position is its middle's from the scene's middle, with y up."""
    at = [x + size / 2 - SIZE[0] / 2, SIZE[1] / 2 - y - size / 2, 0]
    components = [
        {"type": "PositionTweener", "from": at, "to": [at[0] + drift[0], at[1] - drift[1], 0], "duration": seconds,
         "delay": delay, "repeat": "Loop"},
        {"type": "AlphaTweener", "from": 0, "to": 0.9, "duration": seconds / 2, "delay": delay, "repeat": "PingPong"},
    ]
    if turn:
        components.append({"type": "RotationTweener", "from": [0, 0, 0], "to": [0, 0, turn], "duration": seconds,
                           "delay": delay, "repeat": "Loop"})
    return {"type": "PaneImage", "rect": [x, y, size, size], "picture": f"Textures/Shoot/fx_{picture}",
            "components": components}


def scene(picture, places, drift, seconds, turn=0):
    children = {}
    # What rises starts low, so that it fades before it reaches the head.
    lift = max(0, -drift[1])
    for i, (x, y, size) in enumerate(places):
        y += lift
        # Neighbours keep different paces, so that they never move as one.
        pace = seconds * (0.8 + 0.1 * (i % 5))
        children[f"p{i}"] = piece(picture, x, y, size, drift, pace, delay=0.37 * i, turn=turn)
    return {"type": "PaneWidget", "size": SIZE, "active": False, "children": children}


SPREAD = [(40, 20, 30), (150, 60, 24), (260, 10, 34), (380, 70, 26), (500, 30, 30), (590, 90, 22), (90, 200, 26),
          (220, 240, 30), (340, 190, 22), (460, 250, 28), (560, 210, 26), (20, 330, 22)]
# Leaves of the harvest's end turn as they fall, snow drifts down, hearts rise from the meadow, and stars wink.
SCENES = {
    "Hallows": ("leaf", (60, 220), 6, 180),
    "Midwinter": ("snow", (-20, 260), 7, 90),
    "Sweethearts": ("heart", (10, -200), 6, 0),
    "Starsilver": ("star", (0, 12), 3, 0),
}
for name, (picture, drift, seconds, turn) in SCENES.items():
    write_yaml(f"Prefabs/Vista/ShootGame/Scene{name}.yaml", scene(picture, SPREAD, drift, seconds, turn))

LIGHTS = {"Hallows": "#ffb060", "Midwinter": "#cfe8ff", "Sweethearts": "#ff9ab8", "Starsilver": "#e0e4ff"}
for name, tint in LIGHTS.items():
    write_yaml(f"Prefabs/Vista/ShootGame/Light{name}.yaml",
               {"type": "PaneImage", "rect": [0, 0, 200, 200], "picture": "Textures/Shoot/magic_light", "tint": tint,
                "active": False})
