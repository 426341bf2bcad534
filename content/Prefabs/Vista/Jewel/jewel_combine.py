"""The jewel combining screen of the blacksmith's combining tab, and its list row.

A combine uses three, four or five jewels by level, so the board has a row of slots for each of those counts, and a
glowing outline behind each slot; only the row that the chosen jewel needs is shown.
"""
from _jewel_parts import RIM, colour_filters, icon, jewel_row, shaded
from bake import write_yaml

SLOT, GAP, TOP = 72, 18, 242
COUNTS = (3, 4, 5)
RESULT = [272, 370, 96, 96]


def places(count):
    width = count * SLOT + (count - 1) * GAP
    return [320 - width // 2 + i * (SLOT + GAP) for i in range(count)]


def step(show=(), hide=(), call=""):
    return {"type": "JewelCombineStep", "call": call, "show": [f"@{n}" for n in show],
            "hide": [f"@{n}" for n in hide]}


def slot(name, rect):
    """A slot that shows a jewel, glows while it is combined and flashes when the combine is done."""
    size = rect[2]
    jewel = icon(f"{name}icon", size - 12)
    jewel["rect"] = [6, 6, size - 12, size - 12]
    jewel["active"] = False
    machine = {
        "type": "StateMachine", "start": "empty", "variables": {"playingCombine": False},
        "states": {
            "empty": {"actions": [{"type": "JewelSlotPlaying"}, step(hide=[f"{name}icon", f"{name}flash"])],
                      "on": {"OnSetJewel": "set", "OnCombine": "combine", "OnCombineSucceed": "succeed"}},
            "set": {"actions": [{"type": "JewelSlotPlaying"}, step(show=[f"{name}icon"], hide=[f"{name}flash"])],
                    "on": {"OnEmpty": "empty", "OnCombine": "combine", "OnCombineSucceed": "succeed",
                           "OnSetJewel": "set"}},
            "combine": {"actions": [{"type": "JewelSlotPlaying", "playing": True}, step(show=[f"{name}flash"])],
                        "on": {"OnCombineSucceed": "succeed", "OnEmpty": "empty", "OnSetJewel": "set"}},
            "succeed": {"actions": [{"type": "JewelSlotPlaying", "playing": True}, step(show=[f"{name}flash"]),
                                    {"type": "WaitAction", "seconds": 1.2}],
                        "on": {"FINISHED": "set", "OnEmpty": "empty", "OnSetJewel": "set"}},
        }}
    return {"type": "PaneWidget", "rect": rect, "style": "slot",
            "components": [{"type": "JewelCombineSlotFsmk", "jewelSprite": f"@{name}icon"}, machine,
                           {"type": "JewelSlotHashId"}],
            "children": {
                f"{name}icon": jewel,
                f"{name}flash": {"type": "PaneWidget", "rect": [-6, -6, size + 12, size + 12], "style": "cardSelected",
                                 "active": False,
                                 "components": [{"type": "AlphaTweener", "from": 0.2, "to": 1, "duration": 0.4,
                                                 "repeat": "PingPong"}]},
            }}


def slot_groups():
    groups, children = [], {}
    for count in COUNTS:
        names = []
        for i, x in enumerate(places(count)):
            name = f"slot{count}_{i}"
            names.append(f"@{name}")
            children[name] = slot(name, [x, TOP, SLOT, SLOT])
        groups.append({"slots": names})
    children["resultSlot"] = slot("resultSlot", RESULT)
    return {"type": "PaneWidget", "rect": [0, 0, 640, 960],
            "components": [{"type": "JewelCombineSlotController", "slotsByRequriedNumber": groups,
                            "resultSlot": "@resultSlot"}],
            "children": children}


def glow_groups():
    groups, children = [], {}
    for count in COUNTS:
        names = []
        for i, x in enumerate(places(count)):
            name = f"glow{count}_{i}"
            names.append(f"@{name}")
            children[name] = {"type": "PaneWidget", "rect": [x - 8, TOP - 8, SLOT + 16, SLOT + 16],
                              "style": RIM,
                              "components": [{"type": "AlphaTweener", "from": 0.15, "to": 0.7, "duration": 1.1,
                                              "repeat": "PingPong"}]}
        groups.append({"slots": names})
    return {"type": "PaneWidget", "rect": [0, 0, 640, 960],
            "components": [{"type": "JewelCombineSlotController", "slotsByRequriedNumber": groups}],
            "children": children}


def spark_groups():
    """The sparks that flare over the jewels of a combine while it is under way, one group for each count; the one
    over the result slot is shown with them whatever the count."""
    def spark(rect, grow):
        return {"type": "PaneImage", "rect": rect, "picture": "jewel_spark", "tint": "#ffffffcc",
                "components": [{"type": "RotationTweener", "from": [0, 0, 0], "to": [0, 0, 90], "duration": 1.4,
                                "repeat": "Loop"},
                               {"type": "ScaleTweener", "from": [.6, .6, 1], "to": [grow, grow, 1], "duration": .45,
                                "repeat": "PingPong"},
                               {"type": "AlphaTweener", "from": .25, "to": .85, "duration": .45, "repeat": "PingPong"}]}
    groups, children = [], {}
    x, y, side = RESULT[0] - 16, RESULT[1] - 16, RESULT[2] + 32
    children["resultSpark"] = spark([x, y, side, side], 1.1) | {"active": False}
    for count in COUNTS:
        names = []
        for i, x in enumerate(places(count)):
            name = f"spark{count}_{i}"
            names.append(f"@{name}")
            children[name] = spark([x - 12, TOP - 12, SLOT + 24, SLOT + 24], 1)
        groups.append({"slots": names})
    return {"type": "PaneWidget", "rect": [0, 0, 640, 960],
            "components": [{"type": "JewelCombineSlotController", "slotsByRequriedNumber": groups}],
            "children": children}


def action(kind, **fields):
    return {"type": kind, **fields}


MACHINE = {
    "type": "StateMachine", "start": "idle",
    "variables": {"selectedItem": None, "combineCount": 0, "sourceJewelId": 0, "resultCount": 0},
    "states": {
        "idle": {"on": {"RowPicked": "selected"}},
        # A jewel picked while the pop-up asks how many to make replaces the one it asks of, so the pop-up goes.
        "selected": {"actions": [
            step(hide=["resultSpark", "popCombine"], call="HideEffects") | {"effects": "@"},
            action("JewelCombineSetBoardStatusAction", messageBoard="@board"),
            step(call="Select") | {"view": "@"},
            action("JewelUpdateCombineSlots", slotsController="@slots"),
            action("JewelUpdateCombineEffects", particlesController="@glows"),
            action("JewelCanUpgradeAction")],
            "on": {"canCombine": "ready", "cannotCombine": "waiting"}},
        # A colour's button makes the list anew, and the row picked goes with it; the chosen row tapped again is
        # let go.
        # The bag's count of the picked jewel changed under it, as after a refresh: the board says what is left.
        "waiting": {"on": {"RowPicked": "selected", "ListRebuilt": "selected", "RowUnpicked": "cleared",
                           "PickedCounted": "selected"}},
        "ready": {"on": {"RowPicked": "selected", "Combine": "popup", "ListRebuilt": "selected",
                         "RowUnpicked": "cleared", "PickedCounted": "selected"}},
        "cleared": {"actions": [step(call="Clear") | {"view": "@"},
                                action("JewelCombineSetBoardStatusAction", messageBoard="@board")],
                    "on": {"FINISHED": "idle"}},
        "popup": {"actions": [step(show=["popCombine"], call="OpenPopup") | {"popup": "@popCombine"}],
                  "on": {"Confirm": "combining", "Close": "closePopup", "RowPicked": "selected"}},
        "closePopup": {"actions": [step(hide=["popCombine"])], "on": {"FINISHED": "ready"}},
        "combining": {"actions": [step(hide=["popCombine"], call="TakeCount") | {"popup": "@popCombine"},
                                  step(call="ShowCombine") | {"view": "@"},
                                  action("JewelUpdateCombineEffects", particlesController="@sparks"),
                                  step(show=["resultSpark"], call="PlayEffects") | {"effects": "@"},
                                  action("JewelRequestCombineAction")],
                      "on": {"CombineSucceed": "succeeded", "CombineFailed": "selected"}},
        # The bag's counts change just after the success is told: a moment later the board says what is left.
        "succeeded": {"actions": [action("JewelUpdateCombineResult", slotsController="@slots",
                                         resultIcon="@resultIcon", resultText="@resultText"),
                                  step(show=["resultPanel"]), {"type": "WaitAction", "seconds": 0.1}],
                      "on": {"FINISHED": "counted"}},
        "counted": {"actions": [action("JewelCombineSetBoardStatusAction", messageBoard="@board"),
                                {"type": "WaitAction", "seconds": 1.5}],
                    "on": {"FINISHED": "after"}},
        "after": {"actions": [step(hide=["resultPanel", "resultSpark"], call="HideEffects") | {"effects": "@"}],
                  "on": {"FINISHED": "selected"}},
    }}

FILTERS, FILTER_FIELDS = colour_filters(632, [22, 694, 596, 246])

result_icon = icon("resultIcon", 84)
result_icon["rect"] = [24, 20, 84, 84]
popup_icon = icon("popIcon", 96)
popup_icon["rect"] = [50, 90, 96, 96]

write_yaml("Prefabs/Vista/Jewel/JewelCombine.yaml", {
    "type": "JewelCombineView",
    "btnJewelCombine": "@combineButton",
    "slotsController": "@slots",
    "particlesController": "@glows",
    "resultIcon": "@resultIcon",
    "resultText": "@resultText",
    "components": [{"type": "PaneCamera"}, {"type": "JewelModelProviderGame"}, MACHINE, {"type": "JewelEmbedEvents"},
                   {"type": "CombineListenerForFsmk", "fsm": "@"},
                   {"type": "JewelCombineEffectsController", "slotController": "@sparks",
                    "effectsRootObject": "@sparks"}],
    "children": {
        "boardCard": {"type": "PaneWidget", "rect": [22, 196, 596, 296], "style": "card"},
        "boardTitle": {"type": "PaneLabel", "rect": [44, 200, 552, 34], "style": "subheading",
                       "text": "Jewel.CombineBoard"},
        "glows": glow_groups(),
        "slots": slot_groups(),
        "sparks": spark_groups(),
        "arrow": {"type": "PaneImage", "rect": [296, 322, 48, 44], "picture": "hud_arrow_down"},
        "combineButton": {"type": "PaneButton", "rect": [408, 396, 190, 70], "style": "primary",
                          "text": "Jewel.Combine", "onClick": "Combine"},
        "board": {
            "type": "PaneWidget", "rect": [22, 500, 596, 116], "style": "card",
            "components": [{"type": "JewelCombineMessageBoard", "jewelDetail": "@boardDetail",
                            "messageLabel": "@messageLabel", "bottomLabel": "@bottomLabel",
                            "scrollView": "@jewels"}],
            "children": {
                # The message stands above the bottom line, which spans the card under the jewel's picture.
                "messageLabel": {"type": "PaneLabel", "rect": [20, 6, 556, 72],
                                 "style": {"base": "paragraphCenter", "size": 20, "wrap": True}},
                "boardDetail": {"type": "PaneWidget", "rect": [0, 0, 596, 116],
                                "components": [{"type": "JewelDetailWidget", "icon": "@boardIcon",
                                                "name": "@boardName"}],
                                "children": {"boardIcon": icon("boardIcon", 60) | {"rect": [20, 10, 60, 60]},
                                             "boardName": {"type": "PaneLabel", "rect": [94, 6, 482, 52],
                                                           "style": "rowTitle"}}},
                # Two lines of it fit, for a language whose sentence is longer than the card is wide.
                "bottomLabel": {"type": "PaneLabel", "rect": [20, 58, 556, 54],
                                "style": {"base": "captionCenter", "size": 18, "wrap": True}},
            }},
        "listBack": {"type": "PaneWidget", "rect": [22, 624, 596, 316], "style": "inset"},
        "jewels": {
            "type": "PaneWidget", "rect": [0, 0, 640, 960],
            "components": [{"type": "VistaScrollView", "rowTemplate": "Prefabs/Vista/Jewel/JewelCombineRow",
                            "uiScrollView": "@combineScroll"},
                           {"type": "JewelItemSelectionController", "scrollView": "@", "emptyNote": "@noJewels",
                            "pickedVariableName": "selectedItem", "pickedEventName": "RowPicked",
                            "unpickedEventName": "RowUnpicked", "pickedCountedEventName": "PickedCounted",
                            "noJewelsNote": False, **FILTER_FIELDS}],
            "children": {"combineScroll": {"type": "VistaScrollViewExt", "rect": [30, 698, 580, 236],
                                           "children": {"grid": {"type": "PaneGrid", "rect": [0, 0, 580, 236],
                                                                 "cell": [145, 150], "columns": 4}}},
                         **FILTERS}},
        "noJewels": {"type": "PaneLabel", "rect": [60, 762, 520, 80], "style": "paragraphLightCenter",
                     "text": "Jewel.NoJewels", "active": False},
        "resultPanel": {"type": "PaneWidget", "rect": [90, 300, 460, 124], "style": "dialog", "active": False,
                        "children": {"resultIcon": result_icon,
                                     "resultText": {"type": "PaneLabel", "rect": [120, 16, 320, 92],
                                                    "style": {"base": "heading", "size": 24, "wrap": True}}}},
        "popCombine": shaded("popCombine", {
            "type": "PaneWidget", "rect": [40, 270, 560, 400], "style": "dialog", "active": False, "touchable": True,
            "components": [{"type": "JewelPopupCombine", "name": "@popName", "level": "@popLevel", "icon": "@popIcon",
                            "slider": "@popChooser", "okButton": "@popOk"}],
            "children": {
                "popTitle": {"type": "PaneLabel", "rect": [40, 24, 480, 48], "style": "headingCenter",
                             "text": "Jewel.CombineTitle"},
                "popClose": {"type": "PaneButton", "rect": [484, 12, 64, 64], "style": "paneClose", "onClick": "Close"},
                "popIcon": popup_icon,
                "popName": {"type": "PaneLabel", "rect": [166, 96, 360, 44], "style": "heading"},
                "popLevelCaption": {"type": "PaneLabel", "rect": [166, 142, 80, 34], "style": "caption",
                                    "text": "Jewel.Level"},
                "popLevel": {"type": "PaneLabel", "rect": [246, 142, 80, 34], "style": "rowTitle"},
                "popHowMany": {"type": "PaneLabel", "rect": [40, 200, 480, 30], "style": "caption",
                               "text": "Jewel.HowMany"},
                "popChooser": {"type": "PaneWidget", "rect": [0, 0, 560, 400],
                               "components": [{"type": "UiInputSlider", "Slider": "@popSlider", "Input": "@popInput",
                                               "MaxButton": "@popMax"}],
                               "children": {
                                   "popSlider": {"type": "PaneSlider", "rect": [40, 244, 280, 48],
                                                 "style": "sliderTrack", "fillStyle": "sliderFill",
                                                 "thumbStyle": "sliderThumb"},
                                   "popInput": {"type": "PaneInput", "rect": [336, 236, 100, 64],
                                                "style": "inputNumber"},
                                   "popMax": {"type": "PaneButton", "rect": [448, 236, 80, 64], "style": "button",
                                              "text": "Jewel.Max"}}},
                "popOk": {"type": "PaneButton", "rect": [170, 312, 220, 76], "style": "primary",
                          "text": "Jewel.Combine", "onClick": "Confirm"},
            }}),
    }})

write_yaml("Prefabs/Vista/Jewel/JewelCombineRow.yaml", jewel_row(
    "JewelScrollViewItem",
    highlighted={"type": "PaneWidget", "rect": [-4, -4, 145, 150], "style": RIM, "active": False},
    darkMask={"type": "PaneWidget", "rect": [0, 0, 137, 142], "tint": "#00000040", "style": "inset"},
    textColorAvailable="#2e6b1f", textColorUnavailable="#6b5a48", textColorMaxLevel="#a47a12"))
