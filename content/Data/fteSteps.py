"""The first-time tutorial's steps: what each one shows over the city. The numbers are the ones the game acts on."""
from bake import write_json

GUIDE, SAGE, SMITH = "character_Vethra", "character_Orvanel", "character_Calvard2"


def speaker(who, text, top=False, frame=None, **more):
    """A character's panel with a typed text; the arrow in its corner goes on. The panel stands at the top, at the
    foot, or where `frame` puts it."""
    panel = {"type": "npcview", "npcPath": who, **(frame or ({"bgy": 60} if top else {"bgby": 930}))}
    words = {"type": "typingtext", "textPath": text, "textAligh": "upperleft", "fontType": "font_mid",
             "normal": {"textColor": "FF3A2410"}, "rect": {"width": 330, "height": 230}}
    return {"showMask": True, "uiElements": [panel, words], **more}


def pointer(slot, text, top=True, **more):
    """Brings a building slot under a lit frame; a tap on it goes on."""
    step = speaker(GUIDE, text, top=top, showMask=True, mask=0.35, focusCamera=True, focusSlotId=f"bpos{slot}", **more)
    step["uiElements"] = [
        {"type": "button", "action": "next", "rect": {"width": 150, "height": 130}},
        {"type": "light"},
        {"type": "npcview", "npcPath": GUIDE, "bgy": 60, "noButton": True},
        step["uiElements"][1],
    ]
    return step


def press(who, text, x, y, width, height, top=True, target=None, **more):
    """A character's words; once the panel slides away, a lit frame shows the control to tap. The frame and the touch
    that it allows follow the widget that `target` names where the menu draws it, or else stand where the menu in
    front draws what a phone of the design's shape shows at x, y."""
    step = speaker(who, text, top=top, **more)
    button = {"type": "button", "action": "next", "rect": {"x": x, "y": y, "width": width, "height": height}}
    step["uiElements"] += [button | ({"target": target} if target else {}), {"type": "light"}]
    return step


def waiting(text, y=150):
    """A line of text on the game's dark, gold-rimmed notice while the game does its work; the game itself moves the
    tutorial on."""
    return {"showMask": False, "uiElements": [
        {"type": "label", "textPath": text, "textAligh": "middlecenter", "fontType": "font_mid",
         "normal": {"textColor": "FFFFF3D6", "background": "frame_toast"},
         "rect": {"x": 100, "y": y, "width": 440, "height": 70}}]}


def line_times(index, last):
    """Each line fades in over a second and stands; all but the last fade out before the next comes, so that no two
    lines ever lie over each other."""
    start = 4 * index
    times, alphas = ([0, start], [0, 0]) if start else ([0], [0])
    if last:
        return times + [start + 1], alphas + [1]
    return times + [start + 1, start + 3, start + 4], alphas + [1, 1, 0]


def card(picture, *lines):
    """A picture with lines of text that come and go in turn; it goes on by itself."""
    texts = [{"type": "storetext", "textPath": line, "textAligh": "uppercenter", "fontType": "font_big",
              "normal": {"textColor": "FFFFFFFF", "background": ""}, "rect": {"x": 130, "y": 60, "width": 380, "height": 300},
              **dict(zip(("timeArr", "alphaArr"), line_times(index, index == len(lines) - 1)))}
             for index, line in enumerate(lines)]
    return {"type": "storycard", "showMask": False, "time2Next": 4 * len(lines) + 1,
            "textRect": {"x": 0, "y": 110, "width": 640, "height": 400},
            "outEffect": {"type": "fadeout", "fa": 1.0, "ta": 0.0, "time": 1.0},
            "uiElements": [{"type": "texture", "x": 0, "y": 0, "texturePath": picture}, *texts]}


def skip(card_step):
    """A button in the card's corner that ends the tutorial at once; the card shows it only to a ruler who has been
    through the tutorial before, in this world or another."""
    card_step["uiElements"].append(
        {"type": "button", "action": "skip_to_end", "textPath": "FTE.Skip_Tutorial", "textAligh": "middlecenter",
         "fontType": "font_middle_bold", "normal": {"background": "button_blue", "textColor": "FFFFF3D6"},
         "active": {"background": "button_blue_down", "textColor": "FFFFF3D6"},
         "rect": {"x": 340, "y": 866, "width": 280, "height": 74}})
    return card_step


def track(step, slice_):
    return {"BI": {"step": step, "slice": slice_}}


# Where the controls that the training and the march steps light up stand on the screen: x, y, width, height.
TROOPS_TAB, FIRST_TROOP, TRAIN_BUTTON = (222, 106, 196, 66), (22, 530, 596, 130), (376, 866, 242, 80)
ALL_TROOPS, SEND_MARCH = (36, 838, 234, 74), (340, 838, 264, 74)
# The Claim buttons of the quest's page and of the ledger's recommended quest.
CLAIM_REWARD, CLAIM_QUEST = (200, 587, 240, 72), (182, 312, 200, 70)
# The Use button of the speed-up list's first row, an hourglass that the new ruler owns and that ends his research.
FIRST_HOURGLASS = (412, 244, 170, 70)

STEPS = {
    201: skip(card("fte_scene2", "FTE.Story_1", "FTE.Story_2")) | track(201, 1),
    202: speaker(GUIDE, "FTE.NPC_Map_1", nextStep=301, **track(202, 1)),
    301: speaker(GUIDE, "FTE.NPC_House_1", **track(301, 1)),
    302: pointer(10, "FTE.NPC_House_2", **track(302, 1)),
    # Below the cottage that he picked, which leads the builders' list.
    303: speaker(SMITH, "FTE.NPC_House_3", **track(303, 1)),
    304: press(SMITH, "FTE.NPC_House_4", 332, 872, 284, 68, showNext=True, **track(304, 1)),
    305: waiting("FTE.NPC_House_Wait") | {"nextStep": 401},
    401: speaker(GUIDE, "FTE.NPC_Task_1", **track(401, 1)),
    402: speaker(GUIDE, "FTE.NPC_Task_2", **track(402, 1)),
    # Between the quest's title and its Claim button, with the rewards below in sight, until the panel slides away from
    # the button, which the player presses as the keeper asks.
    403: press(GUIDE, "FTE.NPC_Task_3", *CLAIM_REWARD, frame={"bgx": 22, "bgy": 258, "bgw": 596, "bgh": 298},
               **track(403, 1)),
    404: speaker(GUIDE, "FTE.NPC_Task_4", **track(404, 1)),
    405: speaker(GUIDE, "FTE.NPC_Task_5", nextStep=501, **track(405, 1)),
    501: speaker(GUIDE, "FTE.NPC_Fields_1", nextStep=601, **track(501, 1)),
    601: pointer(100, "FTE.NPC_Fields_2", **track(601, 1)),
    # Below what the farm's next level brings, until the panel slides away from the Upgrade button.
    602: press(SMITH, "FTE.NPC_Fields_3", 332, 870, 286, 74, top=False, **track(602, 1)),
    603: waiting("FTE.NPC_Fields_Wait") | {"nextStep": 701},
    701: speaker(GUIDE, "FTE.NPC_Task_6", nextStep=703, **track(701, 1)),
    703: press(GUIDE, "FTE.NPC_Task_7", *CLAIM_QUEST, top=False, **track(703, 1)),
    704: speaker(GUIDE, "FTE.NPC_Task_8", nextStep=901, **track(704, 1)),
    801: pointer(2, "FTE.NPC_Academy_1", **track(801, 1)),
    802: speaker(SAGE, "FTE.NPC_Academy_2", top=True, **track(802, 1)),
    803: speaker(SAGE, "FTE.NPC_Academy_3", top=True, **track(803, 1)),
    804: waiting("FTE.NPC_Academy_Wait") | {"nextStep": 805},
    805: speaker(SAGE, "FTE.NPC_Academy_4", nextStep=901, **track(805, 1)),
    901: pointer(2, "FTE.NPC_Research_1", **track(901, 1)),
    902: speaker(SAGE, "FTE.NPC_Research_2", top=True, **track(902, 1)),
    # Below the first rows of the economy's research and then the chosen one's name, which the sage speaks of.
    903: speaker(SAGE, "FTE.NPC_Research_3", **track(903, 1)),
    # Between the chosen research's name and the time it takes, over its costs: the Research button at the foot stays
    # clear of the panel, and so does the lit frame around it.
    904: press(SAGE, "FTE.NPC_Research_4", 330, 858, 288, 76, frame={"bgy": 352, "bgh": 284}, **track(904, 1)),
    905: speaker(SAGE, "FTE.NPC_Research_5", nextStep=1001, **track(905, 1)),
    1001: speaker(GUIDE, "FTE.NPC_SpeedUp_1", **track(1001, 1)),
    # Below the research to hurry and the hourglass that hurries it, until the panel slides away and the first
    # hourglass's Use button lights up.
    1002: press(GUIDE, "FTE.NPC_SpeedUp_2", *FIRST_HOURGLASS, top=False, **track(1002, 1)),
    # Goes on by itself too: a tutorial taken up again here has no research left to end.
    1003: waiting("FTE.NPC_SpeedUp_Wait") | {"nextStep": 1099, "time2Next": 3},
    # The level-up stands open by now: the panel keeps above its Claim button.
    1099: speaker(GUIDE, "FTE.NPC_SpeedUp_3", top=True, nextStep=1101, **track(1099, 1)),
    # Below the level that the player has reached and its Claim button, in a lower panel than the others, until it
    # slides away and the button lights up.
    1101: press(GUIDE, "FTE.NPC_LevelUp_1", 200, 583, 240, 72, target="LevelupMenu.bntClaim",
                frame={"bgy": 668, "bgh": 284}, **track(1101, 1)),
    # Over the OK button, which the step presses itself; the rewards above it scroll.
    1102: speaker(GUIDE, "FTE.NPC_LevelUp_2", nextStep=1201, **track(1102, 1)),
    1201: speaker(GUIDE, "FTE.NPC_Items_1", **track(1201, 1)),
    # Below the inventory's tabs and its first rows, where the chest stands.
    1202: speaker(GUIDE, "FTE.NPC_Items_2", **track(1202, 1)),
    1203: speaker(GUIDE, "FTE.NPC_Items_3", **track(1203, 1)),
    1204: speaker(GUIDE, "FTE.NPC_Items_4", nextStep=1401, **track(1204, 1)),
    1401: pointer(3, "FTE.NPC_Train_1", **track(1401, 1)),
    1402: press(SMITH, "FTE.NPC_Train_2", *TROOPS_TAB, **track(1402, 1)),
    1403: press(SMITH, "FTE.NPC_Train_3", *FIRST_TROOP, **track(1403, 1)),
    1404: press(SMITH, "FTE.NPC_Train_4", *TRAIN_BUTTON, **track(1404, 1)),
    # The order lasts five seconds, and its end ends the wait; the troops are there when the wait is over. The notice
    # stands below the order's row. Its own time is for a lesson taken up again here, with no order left to end.
    1405: waiting("FTE.NPC_Train_Wait", y=520) | {"nextStep": 1406, "time2Next": 7},
    1406: speaker(GUIDE, "FTE.NPC_Train_5", nextStep=1501, **track(1406, 1)),
    1501: speaker(GUIDE, "FTE.NPC_March_1", **track(1501, 1)),
    # Below the knight and the troops to take, until the panel slides away from the button; then above the march's
    # figures.
    1502: press(GUIDE, "FTE.NPC_March_2", *ALL_TROOPS, top=False, target="MarchMenu.btnAll", **track(1502, 1)),
    1503: press(GUIDE, "FTE.NPC_March_3", *SEND_MARCH, target="MarchMenu.btnMarch", **track(1503, 1)),
    1504: speaker(GUIDE, "FTE.NPC_March_4", nextStep=1301, **track(1504, 1)),
    1301: speaker(GUIDE, "FTE.NPC_End_1", **track(1301, 1)),
    1302: speaker(GUIDE, "FTE.NPC_End_2", **track(1302, 1)),
    1303: speaker(GUIDE, "FTE.NPC_End_3", nextStep=9999, **track(1303, 1)),
    9999: {"showMask": False, "rollStep": 9999, **track(9999, 0),
           "uiElements": [{"type": "end", "a1": 0.5, "a2": 1, "a3": 0, "t12": 2, "t23": 4}]},
}


# A tutorial left in the middle of a module starts it again: what its screens showed is gone after a relaunch.
ROLLS = {1401: (1402, 1403, 1404, 1405), 1501: (1502, 1503),
         301: (302, 303, 304, 305), 401: (402, 403, 404, 405), 601: (602, 603), 701: (703, 704),
         801: (802, 803, 804), 901: (902, 903, 904, 905), 1001: (1002,), 1101: (1102,), 1201: (1202, 1203, 1204), 1301: (1302, 1303)}
for start, steps in ROLLS.items():
    for number in steps:
        STEPS[number]["rollStep"] = start


def node(number, step):
    return {"step": number, **step}


write_json("Data/fteSteps.json", {f"step{n}": node(n, s) for n, s in STEPS.items()})
# The notched phones keep the panels clear of the notch at the top, and the lit frames on the controls of the menus,
# which such a phone draws squeezed between its two bars: down by 57 and to 91 hundredths.
NOTCH_DROP, NOTCH_SQUEEZE = 57, 0.91
notched = {f"step{n}": node(n, s) for n, s in STEPS.items()}
for step in notched.values():
    for element in step["uiElements"]:
        if element.get("bgh"):
            # A panel laid over a part of a menu follows that part.
            element["bgy"] = round((element["bgy"] + NOTCH_DROP) * NOTCH_SQUEEZE)
            element["bgh"] = round(element["bgh"] * NOTCH_SQUEEZE)
        elif element.get("bgy"):
            element["bgy"] += 40
        place = element.get("rect", {})
        if element["type"] == "button" and "y" in place:
            element["rect"] = place | {"y": round((place["y"] + NOTCH_DROP) * NOTCH_SQUEEZE),
                                       "height": round(place["height"] * NOTCH_SQUEEZE)}
write_json("Data/fteSteps_iphoneX.json", notched)
