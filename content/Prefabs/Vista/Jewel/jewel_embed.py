"""The jewel embedding screen of the arm menu's gem tab, its list row and the pane that empties every socket.

The six sockets are alike but for their place, so they are written here rather than by hand.
"""
from _jewel_parts import RIM, colour_filters, icon, jewel_row, shaded
from bake import write_yaml

SOCKET, PITCH, FIRST, ROW = 80, 94, 44, 426
CRIT_SOCKETS = (4, 5)


def socket(index):
    name = f"socket{index}"
    frame = "cardSelected" if index in CRIT_SOCKETS else "slot"
    jewel = icon(name, SOCKET - 16)
    jewel["rect"] = [8, 8, SOCKET - 16, SOCKET - 16]
    return {
        "type": "PaneWidget", "rect": [FIRST + index * PITCH, ROW, SOCKET, SOCKET], "touchable": True,
        "onClick": "IconClicked",
        # The socket keeps its shape on any screen, with its jewel, its rim and what it gives.
        "components": [{"type": "EmbedSocketWidget", "lockedWidget": f"@{name}lock", "unlockedWidget": f"@{name}open",
                        "icon": f"@{name}icon", "attributeWidget": f"@{name}effect", "selectedMark": f"@{name}mark"},
                       {"type": "PaneKeepsShape"}],
        "children": {
            f"{name}open": {"type": "PaneWidget", "rect": [0, 0, SOCKET, SOCKET], "style": frame},
            f"{name}lock": {"type": "PaneWidget", "rect": [0, 0, SOCKET, SOCKET], "style": "inset", "children": {
                f"{name}padlock": {"type": "PaneImage", "rect": [22, 18, 44, 44], "picture": "icon_lock"}}},
            f"{name}icon": jewel,
            f"{name}mark": {"type": "PaneWidget", "rect": [-6, -6, SOCKET + 12, SOCKET + 12], "style": RIM,
                            "active": False},
            f"{name}effect": {"type": "PaneLabel", "rect": [-4, SOCKET + 4, PITCH - 8, 44],
                              "style": {"base": "captionCenter", "size": 16, "minSize": 12, "wrap": True, "fit": "shrink"},
                              "active": False},
        }}


def token_prices(prefix, token_button, gems_button, top):
    """What a popup shows of the price: the token, its count and the player's, and the price in gems."""
    return {
        f"{prefix}tokenIcon": {"type": "PaneImage", "rect": [96, top, 72, 72]},
        f"{prefix}tokenName": {"type": "PaneLabel", "rect": [180, top, 300, 36], "style": "rowTitle"},
        f"{prefix}tokenCost": {"type": "PaneLabel", "rect": [180, top + 36, 120, 34], "style": "number"},
        f"{prefix}tokenOwned": {"type": "PaneLabel", "rect": [300, top + 36, 220, 34], "style": "caption"},
        # What the token is for, under it and across the pop-up.
        f"{prefix}tokenDesc": {"type": "PaneLabel", "rect": [40, top + 80, 480, 30],
                               "style": {"base": "captionCenter", "size": 17, "minSize": 13, "fit": "shrink"}},
        f"{prefix}tokenButton": {"type": "PaneButton", "rect": [44, top + 124, 220, 76], "style": "primary",
                                 "text": token_button, "onClick": "PayToken"},
        f"{prefix}gemsButton": {"type": "PaneButton", "rect": [296, top + 124, 220, 76], "style": "secondary",
                                "picture": "icon_gem", "text": gems_button, "onClick": "PayGems"},
        f"{prefix}starsilverCost": {"type": "PaneLabel", "rect": [296, top + 204, 220, 32],
                                    "style": "captionCenter"},
    }


# The pop-ups that ask a price are taller by the line that says what the token is for.
PRICE_POPUP = [40, 248, 560, 424]


def popup(name, title, body, **fields):
    return {"type": "PaneWidget", "rect": [40, 260, 560, 400], "style": "dialog", "active": False,
            "touchable": True, **fields, "children": {
                f"{name}title": {"type": "PaneLabel", "rect": [40, 24, 480, 48], "style": "headingCenter",
                                 "text": title},
                f"{name}close": {"type": "PaneButton", "rect": [484, 12, 64, 64], "style": "paneClose",
                                 "onClick": "Close"},
                **body}}


def remove_unlock(name, state, token_button, title):
    body = {f"{name}message": {"type": "PaneLabel", "rect": [40, 80, 480, 70],
                               "style": {"base": "paragraphCenter", "size": 20, "wrap": True}}}
    body.update(token_prices(name, token_button, "Jewel.PayGems", 160))
    if state == "Embed":
        # Opposite the close button: what the jewel to take out gives.
        body[f"{name}details"] = {"type": "PaneButton", "rect": [12, 12, 64, 64], "style": "info", "onClick": "Details"}
    popup_node = popup(name, title, body, rect=PRICE_POPUP)
    popup_node["components"] = [{
        "type": "JewelPopupRemoveUnlock", "state": state, "message": f"@{name}message",
        "tokenIcon": f"@{name}tokenIcon", "tokenName": f"@{name}tokenName", "tokenDesc": f"@{name}tokenDesc",
        "tokenCost": f"@{name}tokenCost",
        "tokenOwned": f"@{name}tokenOwned", "tokenButton": f"@{name}tokenButton",
        "starsilverButton": f"@{name}gemsButton", "starsilverCost": f"@{name}starsilverCost",
        "tokenOwnedColor": "#3d7a2a", "tokenOwnedColorInsufficient": "#b3261e"}]
    return popup_node


def embed_popup():
    jewel = icon("embedIcon", 96)
    jewel["rect"] = [60, 96, 96, 96]
    body = {
        "embedIcon": jewel,
        "labelName": {"type": "PaneLabel", "rect": [176, 96, 340, 44], "style": "heading"},
        "labelCurrentEffect": {"type": "PaneLabel", "rect": [176, 144, 340, 40], "style": "body"},
        "embedWarning": {"type": "PaneLabel", "rect": [40, 222, 480, 70],
                         "style": {"base": "warningCenter", "size": 18, "wrap": True}},
        "embedConfirm": {"type": "PaneButton", "rect": [170, 296, 220, 76], "style": "primary",
                         "text": "Jewel.Set", "onClick": "Confirm"},
    }
    node = popup("embed", "Jewel.EmbedTitle", body)
    node["components"] = [{"type": "JewelPopupEmbed", "labelName": "@labelName",
                           "labelCurrentEffect": "@labelCurrentEffect", "warning": "@embedWarning",
                           "icon": "@embedIcon"}]
    return node


ARMS = ("Sword", "Cloak", "Amulet", "Shield", "Ring")
GEAR_TYPE_ICONS = [f"Textures/UI/gear/gear_cat_{category}" for category in range(6)]


def detail_popup():
    """Everything that a jewel gives, with its effect on this arm picked out by a bar."""
    jewel = icon("detailIcon", 96)
    jewel["rect"] = [40, 84, 96, 96]
    body = {
        "detailIcon": jewel,
        "detailName": {"type": "PaneLabel", "rect": [156, 84, 360, 40], "style": "heading"},
        "detailLevelCaption": {"type": "PaneLabel", "rect": [156, 126, 70, 30], "style": "caption",
                               "text": "Jewel.Level"},
        "detailLevel": {"type": "PaneLabel", "rect": [226, 126, 60, 30], "style": "rowTitle"},
        "detailMightCaption": {"type": "PaneLabel", "rect": [296, 126, 92, 30], "style": "caption",
                               "text": "Jewel.Might"},
        "detailMight": {"type": "PaneLabel", "rect": [392, 126, 124, 30], "style": "rowTitle"},
        "detailCurrentType": {"type": "PaneWidget", "rect": [156, 156, 30, 30],
                              "components": [{"type": "GearTypeIconWidget", "typeIcon": "@detailCurrentTypeImage",
                                              "textures": GEAR_TYPE_ICONS}],
                              "children": {"detailCurrentTypeImage": {"type": "PaneImage", "rect": [0, 0, 30, 30]}}},
        "detailCurrent": {"type": "PaneLabel", "rect": [192, 156, 324, 30], "style": "good"},
        "detailBar": {"type": "PaneWidget", "rect": [34, 196, 492, 34], "style": "cardSelected"},
    }
    for number, arm in enumerate(ARMS):
        body[f"detailArm{number}"] = {"type": "PaneLabel", "rect": [50, 196 + 36 * number, 150, 34],
                                      "style": "caption", "text": f"Jewel.On{arm}"}
        body[f"detailEffect{number}"] = {"type": "PaneLabel", "rect": [210, 196 + 36 * number, 300, 34],
                                         "style": "body"}
    node = popup("detail", "Jewel.DetailTitle", body)
    node["components"] = [
        {"type": "JewelGearDetailWidget", "name": "@detailName", "level": "@detailLevel", "might": "@detailMight",
         "icon": "@detailIcon", "currentEffect": "@detailCurrent", "highlightBar": "@detailBar",
         "highlightGearTypeIcon": "@detailCurrentType",
         "attributes": "@detailEffects"},
        {"type": "JewelPopupDetail"}]
    node["children"]["detailEffects"] = {
        "type": "PaneWidget", "rect": [0, 0, 1, 1],
        "components": [{"type": "VistaWidgetArray", "elements": [f"@detailEffect{n}" for n in range(5)]}]}
    return node


def state(actions=(), **on):
    return {"actions": list(actions), "on": on}


def step(call="", show=(), hide=(), gems=False):
    action = {"type": "JewelEmbedStep", "call": call, "show": [f"@{n}" for n in show],
              "hide": [f"@{n}" for n in hide]}
    if gems:
        action["useStarsilver"] = True
    return action


POPUPS = ("popUnlock", "popRemove", "popEmbed", "popDetail")
MACHINE = {
    "type": "StateMachine", "start": "idle", "variables": {"selectedSocket": None, "selectedJewel": None},
    "states": {
        "idle": state([step("Deselect", hide=POPUPS)], SocketIcon="inspect", SocketAgain="inspect",
                      RemoveAll="removeAll", JewelPicked="detail"),
        "detail": state([step("InitItemSelectedDetailPopMenu", show=["popDetail"])], Close="idle",
                        SocketIcon="inspect", SocketAgain="inspect"),
        "inspect": state([{"type": "JewelEmbedGetSocketStatus"}], canUnlock="unlock", canUnlockFree="unlock",
                         canEmbed="choose", canRemove="remove", canRemoveFree="remove", FINISHED="idle"),
        "unlock": state([step("InitRemoveOrUnlockPopMenu", show=["popUnlock"])], PayToken="unlocking",
                        PayGems="unlockingGems", Close="reset"),
        "unlocking": state([step("RequestUnlockJewel", hide=POPUPS)], OperationOK="reset", OperationFailed="reset"),
        "unlockingGems": state([step("RequestUnlockJewel", hide=POPUPS, gems=True)], OperationOK="reset",
                               OperationFailed="reset"),
        # Its Select also closes the question of the jewel to set, when that is what it comes back from.
        # The chosen socket tapped again is let go, and the list shows every jewel again.
        "choose": state([step("Select", hide=["popEmbed"]), step("ChangeJewelList")], JewelPicked="embedAsk",
                        SocketIcon="inspect", SocketAgain="reset", RemoveAll="removeAll", Close="reset"),
        "embedAsk": state([step("InitEmbedPopMenu", show=["popEmbed"])], Confirm="embedding", Close="choose"),
        "embedding": state([step("RequestEmbedJewel", hide=POPUPS)], OperationOK="reset", OperationFailed="choose"),
        "remove": state([step("Select", hide=["popDetail"]), step("InitRemoveOrUnlockPopMenu", show=["popRemove"])],
                        PayToken="removing", PayGems="removingGems", Close="reset", Details="socketDetail"),
        # What the jewel in the socket gives each kind of arm, this arm's kind marked; closing it asks again.
        "socketDetail": state([step("InitDetailPopMenu", show=["popDetail"], hide=["popRemove"])], Close="remove"),
        "removing": state([step("RequestRemoveJewel", hide=POPUPS)], OperationOK="reset", OperationFailed="reset"),
        "removingGems": state([step("RequestRemoveJewel", hide=POPUPS, gems=True)], OperationOK="reset",
                              OperationFailed="reset"),
        "removeAll": state([step("RequestRemoveAllJewel")], FINISHED="reset"),
        "reset": state([step("RefreshScrollView", hide=POPUPS)], FINISHED="idle"),
    }}

# The list of jewels, under its colour buttons.
LIST = [30, 708, 580, 226]
FILTERS, FILTER_FIELDS = colour_filters(642, [22, 704, 596, 236], keeps_height=True)

write_yaml("Prefabs/Vista/Jewel/JewelEmbed.yaml", {
    "type": "JewelEmbedViewController",
    "view": "@gear",
    "socketController": "@sockets",
    "components": [{"type": "PaneCamera"}, {"type": "JewelModelProviderGame"}, MACHINE,
                   {"type": "JewelEmbedEvents"}],
    "children": {
        "gear": {
            # On a tall phone the arm's card and the sockets' card keep their heights, with all that they hold, and
            # the list of jewels below shows more rows in the height that they leave.
            "type": "PaneWidget", "rect": [22, 196, 596, 180], "style": "card", "keepsHeight": 1,
            "components": [{"type": "JewelEmbedView", "gearView": "@", "skillView": "@gearSkills",
                            "gearTypeIcon": "@gearType", "gearSockets": "@sockets",
                            "gearStarLevel": "@gearStars", "legendaryStarLevel": "@legendStars"},
                           {"type": "GearBriefWidget", "gearIcon": "@gearIcon", "gearName": "@gearName",
                            "heroName": "@heroName", "level": "@gearLevel",
                            "attributesValue": ["@gearAttack", "@gearLife", "@gearTroops"]}],
            "children": {
                # The arm's picture, centred in it, with its stars and its kind, which keep to the picture together.
                "gearBadge": {
                    "type": "PaneWidget", "rect": [0, 0, 180, 180], "components": [{"type": "PaneKeepsShape"}],
                    "children": {
                        "gearIcon": {"type": "PaneImage", "rect": [18, 18, 144, 144]},
                        "gearType": {"type": "GearTypeIconWidget", "typeIcon": "@gearTypeImage",
                                     "components": [{"type": "PaneWidget", "rect": [0, 0, 180, 180]}],
                                     "textures": GEAR_TYPE_ICONS,
                                     "children": {"gearTypeImage": {"type": "PaneImage", "rect": [126, 126, 40, 40]}}},
                        "gearStars": {"template": "Prefabs/Vista/icons/Stars", "rect": [26, 140, 100, 20]},
                        "legendStars": {"template": "Prefabs/Vista/icons/Stars", "rect": [26, 22, 100, 20]}}},
                "gearName": {"type": "PaneLabel", "rect": [180, 10, 320, 40], "style": {"base": "heading", "fit": "shrink"}},
                "gearLevel": {"type": "PaneLabel", "rect": [500, 10, 80, 40], "style": {"base": "numberRight", "color": "#2a7a18"}},
                "heroName": {"type": "PaneLabel", "rect": [180, 48, 400, 26], "style": {"base": "caption", "size": 17, "fit": "ellipsis"}},
                **{f"{name}Icon": {"type": "PaneImage", "rect": [x, 80, 26, 26], "picture": f"Textures/UI/gear/{picture}"}
                   for name, x, picture in (("gearAttack", 180, "nature_icon_attack"), ("gearLife", 316, "nature_icon_blood"),
                                            ("gearTroops", 452, "nature_icon_lead"))},
                **{name: {"type": "PaneLabel", "rect": [x + 30, 78, 100, 30], "style": "number"}
                   for name, x in (("gearAttack", 180), ("gearLife", 316), ("gearTroops", 452))},
                "gearSkills": {
                    "type": "PaneWidget", "rect": [180, 114, 400, 60],
                    "components": [{"type": "GearSkillWidget", "grid": "@gearSkillGrid",
                                    "attributeViewPrefab": "Prefabs/Vista/Jewel/GearAttributeLine"}],
                    "children": {"gearSkillGrid": {"type": "PaneGrid", "rect": [0, 0, 400, 60], "cell": [200, 30],
                                                   "columns": 2}}},
            }},
        "socketsCard": {"type": "PaneWidget", "rect": [22, 384, 596, 240], "style": "card", "keepsHeight": 1},
        "socketsTitle": {"type": "PaneLabel", "rect": [44, 388, 552, 34], "style": "subheading",
                         "text": "Jewel.Sockets"},
        "sockets": {
            "type": "PaneWidget", "rect": [0, 0, 640, 960],
            "components": [{"type": "EmbedSocketsController", "sockets": [f"@socket{i}" for i in range(6)],
                            "iconAgainEventName": "SocketAgain",
                            "unlockPop": "@popUnlock", "removePop": "@popRemove", "embedPop": "@popEmbed",
                            "detailPop": "@popDetail"}],
            "children": {f"socket{i}": socket(i) for i in range(6)}},
        "hint": {"type": "PaneLabel", "rect": [44, 556, 344, 60],
                 "style": {"base": "caption", "size": 18, "wrap": True}, "text": "Jewel.Hint"},
        "removeAll": {"type": "PaneButton", "rect": [398, 554, 204, 62], "style": "secondary",
                      "text": "Jewel.RemoveAll", "onClick": "RemoveAll"},
        "listBack": {"type": "PaneWidget", "rect": [22, 634, 596, 306], "style": "inset", "takesHeight": True},
        "jewels": {
            "type": "PaneWidget", "rect": [0, 0, 640, 960],
            "components": [{"type": "VistaScrollView", "rowTemplate": "Prefabs/Vista/Jewel/JewelEmbedRow",
                            "uiScrollView": "@jewelScroll"},
                           {"type": "JewelItemSelectionController", "scrollView": "@", "emptyNote": "@noJewels",
                            **FILTER_FIELDS}],
            "children": {"jewelScroll": {"type": "VistaScrollViewExt", "rect": [LIST[0], LIST[1], LIST[2], LIST[3]],
                                         "takesHeight": True,
                                         "children": {"grid": {"type": "PaneGrid", "rect": [0, 0, LIST[2], LIST[3]],
                                                               "cell": [145, 150], "columns": 4}}},
                         **FILTERS}},
        "noJewels": {"type": "PaneLabel", "rect": [60, 772, 520, 80], "style": "paragraphLightCenter",
                     "text": "Jewel.NoJewels", "active": False},
        "PopupController": {"type": "PaneWidget", "rect": [0, 0, 640, 960], "children": {
            "popUnlock": shaded("popUnlock", remove_unlock("popUnlock", "Locked", "Jewel.Drill", "Jewel.UnlockTitle")),
            "popRemove": shaded("popRemove", remove_unlock("popRemove", "Embed", "Jewel.UseRunes", "Jewel.RemoveTitle")),
            "popEmbed": shaded("popEmbed", embed_popup()),
            "popDetail": shaded("popDetail", detail_popup()),
        }},
    }})

write_yaml("Prefabs/Vista/Jewel/JewelEmbedRow.yaml", jewel_row("JewelEmbedScrollViewItem"))

# A skill of the arm in the embed view's grid: the gear screens' attribute line, made small.
write_yaml("Prefabs/Vista/Jewel/GearAttributeLine.yaml", {
    "template": "Prefabs/gear/views/GearAttributeWidget",
    "size": [196, 30],
    "typeIcon": {"rect": [0, 2, 26, 26]},
    # The longer names take two lines.
    "typeLabel": {"rect": [30, 0, 104, 30],
                  "style": {"base": "caption", "size": 15, "minSize": 12, "wrap": True, "fit": "shrink"}},
    "valueLabel": {"rect": [134, 0, 60, 30], "style": {"base": "numberRight", "size": 16, "minSize": 12, "color": "ink",
                                                       "fit": "shrink"}},
})

remove_all = token_prices("", "Jewel.UseRunes", "Jewel.PayGems", 160)
remove_all["tokenButton"]["onClick"] = "UseToken"
remove_all["gemsButton"]["onClick"] = "UseStarsilver"
write_yaml("Prefabs/Vista/Jewel/popJewelRemove.yaml", {
    "type": "popJewelRemove",
    "components": [{"type": "VistaPaneAnimationComInOut", "enabled": False}],
    "animationCom": "@",
    "tokenIcon": "@tokenIcon", "tokenName": "@tokenName", "tokenDesc": "@tokenDesc", "tokenCost": "@tokenCost",
    "tokenOwned": "@tokenOwned", "tokenButton": "@tokenButton", "starsilverCost": "@starsilverCost",
    "message": "@message", "tokenOwnedColor": "#3d7a2a", "tokenOwnedColorInsufficient": "#b3261e",
    "children": {"frame": {"type": "PaneWidget", "rect": PRICE_POPUP, "style": "dialog", "children": {
        "heading": {"type": "PaneLabel", "rect": [40, 24, 480, 48], "style": "headingCenter",
                    "text": "Jewel.RemoveAllTitle"},
        "close": {"type": "PaneButton", "rect": [484, 12, 64, 64], "style": "paneClose", "onClick": "CloseWindow"},
        "message": {"type": "PaneLabel", "rect": [40, 80, 480, 70],
                    "style": {"base": "paragraphCenter", "size": 20, "wrap": True}},
        **remove_all}}},
})
