#!/usr/bin/env python3
"""Writes the sample content's galaxy templates (content/assets/...prefab).

Each template is a list of node entries, as the screens' tests write their trees:
"path/to/node" followed by ":" and its component types ("Text", "Button,Image"), a
leading "!" for a node that starts hidden, and "=" after the types with the fields of the
last type as JSON. Parents are made as the paths need them.

The layout is made here so that a tap reaches what a player would press: a node with a
Button or a Toggle is pressable and gets a cell of its own on the screen (an Image is added
where it draws nothing), every other graphic lets taps through, a pop-up's root takes the
taps that miss its controls (a pop-up is modal), and a list parent with a
"VerticalLayoutGroup" gets a column of its own on the right half of the screen, where the
rows its screen copies stand below each other.

Run it after changing a tree: python3 tools/templates/galaxy_templates.py
"""

import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "content", "assets")

SCREEN = (1920, 1080)
CELL = (120, 50)  # the cell of one pressable control, left half of the screen
CONTROL = (110, 40)
COLUMN = 240  # the width of one list column, right half of the screen
ROW = (230, 44)  # the size of a list row
PRESSABLE = {"Button", "Toggle", "Dropdown"}
GRAPHICS = {"Image", "Text", "RawImage"}


def text_rows(prefix, names, types="Text"):
    return [f"{prefix}/{name}:{types}" for name in names]


# --- the galaxy objects' models: a sprite under "root", as the ships' models are, and the
# children their code looks for ---

SPRITE = ["root:SpriteRenderer"]
MODELS = {
    "Galaxy/port_1.prefab": ("port_1", SPRITE),
    "Galaxy/union_port.prefab": ("union_port", SPRITE),
    "Galaxy/mine_1.prefab": ("mine_1", SPRITE),
    "Galaxy/stargate.prefab": ("stargate", SPRITE),
    "Galaxy/planet_1.prefab": ("planet_1", SPRITE),
    "Galaxy/sun_1.prefab": ("sun_1", SPRITE),
    "Galaxy/static_1.prefab": ("static_1", SPRITE),
    "Galaxy/galaxy.prefab": ("galaxy", ["icon:SpriteRenderer", "name:Text", "!pos", "lines", "!unionIcon",
                                        "unionIcon/unionName:Text"]),
    "Galaxy/constellation_1.prefab": ("constellation_1", ["name:Text"]),
    "Galaxy/galaxy_union.prefab": ("galaxy_union", ["Image:SpriteRenderer", "Text:Text"]),
    "Galaxy/galaxy_player_port.prefab": ("galaxy_player_port", ["Text:Text"]),
    "Effect/Prefabs/scence/Scence_linerenderer.prefab": ("Scence_linerenderer", ["1/line:LineRenderer"]),
    "Ship/ship_circle.prefab": ("ship_circle", SPRITE),
    "Effect/Prefabs/scence/e_scence_fight.prefab": ("e_scence_fight", SPRITE),
}


# --- the galaxy screens ---

MINI_MAP_LAYERS = ["ships", "npcs", "ports", "portals", "static", "mine", "suns", "rockbelts", "planets",
                   "monsters", "playerPorts"]

CTRL_RESIDENT = (
    ["panel/bottomPanel/joystick", "panel/minMap/bg/txt_name:Text", "panel/minMap/bg/coord_x:Text",
     "panel/minMap/bg/coord_y:Text", "!panel/minMap/hideEffect", "panel/minMap/map:Button"]
    + [f"!panel/minMap/map/{layer}/marker:Image" for layer in MINI_MAP_LAYERS]
    + ["panel/btn_galaxy:Button", "!panel/galaxyEventBtn:Button",
       "!panel/ore:UIGalaxyOreView", "panel/ore/img_ore:Image", "!panel/ore/img_ore/explore",
       "!panel/ore/img_oreLineBg:Image", "panel/ore/img_oreLineBg/img_oreLine:Image", "panel/ore/effectParent",
       "panel/ore/btn_startOre:Button",
       "!findPathName:Text", "!follower", "!declare/declareItem:Slider", "declare/declareItem/txt_declareValue:Text",
       "boss", "!boss/indicator:Image", "boss/indicator/bossArrow:Image",
       "!gate:Button,UIPlayerProtalItemView={\"m_txt_name\": {\"object\": \"gate/name\"}}", "gate/name:Text",
       ":UIGalaxyCtrlResident={\"playerProtalItemView\": {\"object\": \"gate\"}}"])

EFFECT_RESIDENT = [
    "!effect/mask:Image", "!effect/e_scence_yueqian_2:ParticleSystem", "!effect/e_scence_yueqian_3:ParticleSystem",
    "effect:UIGalaxyPortalEffectItemView={\"img_Mask\": {\"object\": \"effect/mask\"}}",
    ":UIGalaxyEffectResident={\"portalEffectItemView\": {\"object\": \"effect\"}}"]

INFO_ROW = ["img_select", "txt_type:Text", "txt_name:Text", "img_icon:Image", "img_guild:Image",
            "img_guild/txt_guildName:Text", "img_camp:Image", "img_camp/txt_campName:Text", "txt_owner_name:Text",
            "txt_noGuild:Text", "img_minePos:Image", "txt_produce:Text", "txt_produce/img_produce:Image",
            "txt_produce/txt_produce_efficiency:Text", "txt_sunTax:Text", "txt_starTax:Text", "txt_cd:Text",
            "txt_fresh_time:Text", "txt_fresh_time/img_incom:Image", "txt_mine_left:Text", "txt_playerName:Text"]

INFO_POP = (
    ["txt_constellation:Text", "BtnGroup/BtnUniversal:Button", "BtnGroup/BtnUniversal/LabUniversal:Text",
     "btn_goTo:Button", "btn_close:Button", "BtnGroup/BtnGMQuickTrans:Button",
     "galaxyBg1/galaxyMineItem:Image", "!tipGroup/img_hp:Image", "tipGroup/img_hp/txt_hp:Text",
     "!LeftTipGroup/txt_coord:Text", "LeftTipGroup/BtnGalaxyBuffTip:Button",
     "!LeftTipGroup/BtnGalaxyBuffTip/GalaxyBuffTip", "LeftTipGroup/BtnGalaxyBuffTip/GalaxyBuffTip/LabGalaxyBuffTip:Text",
     "tipGroup/img_safe_state:Button", "tipGroup/img_safe_state/txt_safe_state:Text",
     "img_galaxy_name/txt_name:Text", "img_galaxy_name/txt_name/TogMark:Toggle",
     "bg3/btn_battle:Button", "bg3/btn_battle/img_battle:Image", "bg3/btn_battle/txt_btnBattle:Text",
     "bg3/btn_galaxy:Button", "bg3/btn_galaxy/img_galaxy:Image", "bg3/btn_galaxy/txt_btnGalaxy:Text",
     "btn_risk:Button", "!riskItem", "riskItem/bg/txt_riskDes:Text", "riskItem/btn_close:Button",
     "galaxyList:ScrollRect", "galaxyList/Viewport/galaxyParent:VerticalLayoutGroup",
     "galaxyResList:ScrollRect", "galaxyResList/Viewport/galaxyParent:VerticalLayoutGroup",
     "galaxyBg", "!galaxyBg/galaxyOtherItem:Image", "galaxyBg/galaxyOtherItem/e_ui_galaxy_flicker:ParticleSystem",
     "!galaxyBg/galaxyEventItem:Image"]
    + [f"!{tab}/Viewport/galaxyParent/galaxyItem:Button" for tab in ("galaxyList", "galaxyResList")]
    + [f"{tab}/Viewport/galaxyParent/galaxyItem/{child}" for tab in ("galaxyList", "galaxyResList") for child in INFO_ROW])

SHOP_ROW = ["img_select:Image", "img_bg:Image", "img_icon:Image", "img_expendIcon:Image", "img_up:Image",
            "img_down:Image", "txt_num:Text", "txt_expendNum:Text", "txt_upNum:Text", "txt_downNum:Text"]
BUY_ROW = ["img_buyExpend:Image", "txt_buyExpend:Text", "txt_buyTypeName:Text"]
BOARD_ROW = ["txt_prot:Text", "txt_price:Text", "txt_name:Text", "img_openOrClose:Image", "img_price:Image",
             "img_icon:Image"]

SHOP_POP = (
    ["btn_shop:Button", "btn_shopDes:Button", "btn_close:Button", "btn_exit:Button", "txt_name:Text",
     "txt_power:Text", "txt_lv:Text", "list/Viewport/Content/txt_des:Text", "txt_pos:Text", "txt_noGuild:Text",
     "img_icon:Image", "shop/txt_haveNum:Text", "shop/img_haveIcon:Image",
     "shop/shopList/Viewport/shopParent:VerticalLayoutGroup", "!shop/shopList/Viewport/shopParent/shopItem:Button",
     "shop/goodsList/Viewport/goodsParent:VerticalLayoutGroup", "!shop/goodsList/Viewport/goodsParent/goodsItem:Button"]
    + [f"shop/{lst}/Viewport/{parent}/{item}/{child}" for lst, parent, item in
       (("shopList", "shopParent", "shopItem"), ("goodsList", "goodsParent", "goodsItem")) for child in SHOP_ROW]
    + ["!shopDes", "shopDes/txt_time:Text", "shopDes/list/Viewport/shopDesParent:VerticalLayoutGroup",
       "!shopDes/list/Viewport/shopDesParent/shopDesItem:Button"]
    + [f"shopDes/list/Viewport/shopDesParent/shopDesItem/{child}" for child in BOARD_ROW]
    + ["!buyShow", "buyShow/bg/txt_itemName:Text", "buyShow/bg/img_buyIcon:Image", "buyShow/bg/txt_itemDes:Text",
       "buyShow/bg/txt_buyName:Text", "buyShow/bg/btn_buy:Button", "buyShow/bg/btn_buy/txt_buyOrSell:Text",
       "buyShow/bg/txt_buyNum:Text", "buyShow/bg/btn_add:Button", "buyShow/bg/btn_less:Button",
       "buyShow/bg/btn_max:Button", "buyShow/bg/btn_min:Button", "buyShow/bg/btn_quit:Button"]
    + [f"buyShow/bg/list/Viewport/parent/desTypeItem{k}/{child}" for k in range(1, 6) for child in BUY_ROW]
    + [f"buyShow/bg/desTypeItem6/{child}" for child in BUY_ROW])

BAG = (
    ["panel/btn_all:Button", "panel/btn_all/img_noSelect:Image", "panel/btn_shop:Button",
     "panel/btn_shop/img_noSelect:Image", "panel/btn_ore:Button", "panel/btn_ore/img_noSelect:Image",
     "panel/btn_recycle:Button", "panel/btn_exit:Button", "panel/txt_load:Text",
     "panel/bagList/Viewport/bagParent:VerticalLayoutGroup", "!panel/bagList/Viewport/bagParent/bagItem:Button"]
    + text_rows("panel/bagList/Viewport/bagParent/bagItem", ["img_icon", "img_noUse"], "Image")
    + ["panel/bagList/Viewport/bagParent/bagItem/txt_num:Text",
       "panel/licenceList/Viewport/licenceParent:VerticalLayoutGroup",
       "!panel/licenceList/Viewport/licenceParent/licenceItem:Button"]
    + text_rows("panel/licenceList/Viewport/licenceParent/licenceItem", ["txt_lv", "txt_residueDes", "txt_residue"])
    + ["panel/licenceList/Viewport/licenceParent/licenceItem/img_icon:Image", ":UIGalaxyBag"])

LICENCE_POP = [
    "bg/txt_titleName:Text", "bg/txt_licenceLv:Text", "bg/txt_lineNum:Text", "bg/btn_left:Button",
    "bg/btn_right:Button", "bg/btn_close:Button", "bg/desList/Viewport/desParent:VerticalLayoutGroup",
    "!bg/desList/Viewport/desParent/desItem", "bg/desList/Viewport/desParent/desItem/txt_des:Text",
    "bg/oreList/Viewport/oreParent:VerticalLayoutGroup", "!bg/oreList/Viewport/oreParent/oreItem",
    "bg/oreList/Viewport/oreParent/oreItem/txt_name:Text", "bg/oreList/Viewport/oreParent/oreItem/txt_chance:Text",
    "bg/img_lineBg:Image", "bg/img_lineBg/img_line:Image"]

UNIVERSE_PANEL = (
    ["panel/btn_exit:Button", "!panel/OnekeyLocate/Root/BtnOnekeyLocate:Button",
     "panel/OnekeyLocate/Root/BtnOnekeyLocate/ImgArrows:Image",
     "!panel/Middle/LegengManageGroup", "panel/Middle/LegengManageGroup/TogUnion:Toggle={\"isOn\": true}",
     "panel/Middle/LegengManageGroup/TogConstellation:Toggle={\"isOn\": true}",
     "panel/Middle/LegengManageGroup/TogGalaxy:Toggle={\"isOn\": true}", "panel/Middle/BtnLegengManage:Button",
     "panel/top2/Dropdown:Dropdown={\"captionText\": {\"object\": \"panel/top2/Dropdown/Label\"}}",
     "panel/top2/Dropdown/Label:Text", "!panel/top2/Dropdown/Template", "panel/top2/Dropdown/Template/Item:Toggle",
     "panel/top2/Dropdown/Template/Item/Item Label:Text", "panel/btn_galaxyEventItem:Button", "panel/btn_resource:Button",
     "panel/Middle/ToggleInfo/TogGroup/BtnUnfold:Button", "panel/Middle/ToggleInfo/TogGroup/BtnUnfold/ImgUnfold:Image",
     "!panel/Middle/ToggleInfo/TogGroup/BtnUnfold/ImgFewer:Image",
     "panel/Middle/ToggleInfo/TogGroup/TogConstellation:Toggle",
     "panel/Middle/ToggleInfo/TogGroup/TogConstellation/LabName:Text",
     "panel/Middle/ToggleInfo/TogGroup/TogStarport:Toggle", "panel/Middle/ToggleInfo/TogGroup/TogGalaxyMark:Toggle",
     "panel/Middle/ToggleInfo/ConstellationInfo/BtnConstellationType:Button",
     "panel/Middle/ToggleInfo/ConstellationInfo/BtnConstellationType/LabConstellationType:Text"]
    + [entry for tab in ("ConstellationInfo", "StarportInfo", "GalaxyMarkInfo") for entry in (
        f"panel/Middle/ToggleInfo/{tab}/InfoScroll/Viewport/Content:VerticalLayoutGroup",
        f"!panel/Middle/ToggleInfo/{tab}/InfoScroll/Viewport/Content/InfoBox:Button",
        f"panel/Middle/ToggleInfo/{tab}/InfoScroll/Viewport/Content/InfoBox/LabName:Text",
        f"panel/Middle/ToggleInfo/{tab}/LabTip:Text")]
    + [f"panel/funcButtons/btnGroup/btn_{i}:Button" for i in range(7)]
    + [f"panel/funcButtons/btnGroup/btn_{i}/txt_btn:Text" for i in range(7)]
    + ["panel/funcButtons:UIGalaxyFuncButtonsItem",
       ":UIUniverseView={\"btnSelectFuncGroup\": {\"object\": \"panel/funcButtons\"}}"])


def battle_item(kind, fields):
    refs = ", ".join(f"\"{field}\": {{\"object\": \"{field}\"}}" for field in fields)
    return [f"{field}:Text" for field in fields] + ["btn_battle:Button", f":{kind}={{{refs}}}"]


# The challenge targets of the sample's galaxy battle pop-ups: a star port and a fleet.
PORT_ITEM = battle_item("UIGalaxyBattleItemView",
                        ["m_txt_galaxyName", "m_txt_camp", "m_txt_guildName", "m_txt_guildPower", "m_txt_noGuild"])
PLAYER_ITEM = battle_item("UIPlayerBattleItemView", ["m_txt_name", "m_txt_power", "m_txt_relation"])

# path: (root name, kind, entries); kind "popup" is modal, "resident" and "panel" are not (a
# panel's template carries its screen's component, as the window manager asks).
SCREENS = {
    "UI/Prefabs/galaxy/galaxyCtrlResident.prefab": ("galaxyCtrlResident", "resident", CTRL_RESIDENT),
    "UI/Prefabs/galaxy/galaxyEffectResident.prefab": ("galaxyEffectResident", "resident", EFFECT_RESIDENT),
    "UI/Prefabs/star/galaxy_building_resource_pop.prefab": ("galaxy_building_resource_pop", "popup", INFO_POP),
    "UI/Prefabs/star/galaxyShopPop.prefab": ("galaxyShopPop", "popup", SHOP_POP),
    "UI/Prefabs/star/galaxyBag.prefab": ("galaxyBag", "panel", BAG),
    "UI/Prefabs/star/galaxyLicencePop.prefab": ("galaxyLicencePop", "popup", LICENCE_POP),
    "UI/Prefabs/galaxy/universe_panel.prefab": ("universe_panel", "panel", UNIVERSE_PANEL),
    "UI/Prefabs/star/galaxyPortBattleItem.prefab": ("galaxyPortBattleItem", "popup", PORT_ITEM),
    "UI/Prefabs/star/galaxyPlayerBattleItem.prefab": ("galaxyPlayerBattleItem", "popup", PLAYER_ITEM),
}


class Layout:
    """Hands out the screen cells: controls fill the left half row by row from the top, every
    screen's controls apart from every other's; lists take a column each on the right half,
    apart within their screen (pop-ups are modal, so lists of two screens are never pressed
    together)."""

    def __init__(self):
        self.cells = 0
        self.columns = 0

    def control(self):
        per_row = (SCREEN[0] // 2) // CELL[0]
        row, col = divmod(self.cells, per_row)
        self.cells += 1
        if (row + 1) * CELL[1] > SCREEN[1]:
            raise SystemExit("galaxy_templates: the left half has no cell left for another control")
        return (-SCREEN[0] / 2 + CELL[0] * (col + 0.5), SCREEN[1] / 2 - CELL[1] * (row + 0.5))

    def column(self):
        x = COLUMN * (self.columns + 0.5)
        self.columns += 1
        if x + COLUMN / 2 > SCREEN[0] / 2:
            raise SystemExit("galaxy_templates: the right half has no column left for another list")
        return (x, SCREEN[1] / 2 - ROW[1] / 2)


def parse(entry):
    fields = None
    if "=" in entry:
        entry, fields = entry.split("=", 1)
        fields = json.loads(fields)
    inactive = entry.startswith("!")
    entry = entry.lstrip("!")
    path, _, types = entry.partition(":")
    return path, inactive, [t for t in types.split(",") if t], fields


def tree(name, entries):
    root = {"name": name, "children": [], "components": []}
    for entry in entries:
        path, inactive, types, fields = parse(entry)
        node = root
        for part in [p for p in path.split("/") if p]:
            found = next((c for c in node["children"] if c["name"] == part), None)
            if found is None:
                found = {"name": part, "children": [], "components": []}
                node["children"].append(found)
            node = found
        if inactive:
            node["active"] = False
        for i, kind in enumerate(types):
            component = {"type": kind}
            if fields is not None and i == len(types) - 1:
                component["fields"] = fields
            node["components"].append(component)
    return root


def types_of(node):
    return {c["type"] for c in node["components"]}


def place(node, layout, parent_at, in_row, is_row):
    """Gives the node its rectangle; answers nothing. `parent_at` is the parent's place
    (screen pixels from the middle) while the rows of a list start at their column."""
    kinds = types_of(node)
    pressable = bool(kinds & PRESSABLE)
    size = CONTROL
    at = parent_at
    if is_row:
        size = ROW
    elif "VerticalLayoutGroup" in kinds:
        at = layout.column()
        node["components"] = [c for c in node["components"] if c["type"] != "VerticalLayoutGroup"]
        node["components"].append({"type": "VerticalLayoutGroup", "fields": {"spacing": 4}})
    elif pressable and not in_row:
        at = layout.control()
    if pressable and not kinds & GRAPHICS:
        node["components"].insert(0, {"type": "Image"})
    for component in node["components"]:
        if component["type"] in GRAPHICS and not pressable:
            component.setdefault("fields", {})["raycastTarget"] = False
    local = (at[0] - parent_at[0], at[1] - parent_at[1])
    node["rectTransform"] = {"sizeDelta": list(size), "anchoredPosition": list(local)}
    grows_rows = "VerticalLayoutGroup" in kinds
    for child in node["children"]:
        place(child, layout, at, in_row or is_row, grows_rows)


def screen(name, kind, entries, layout):
    layout.columns = 0
    root = tree(name, entries)
    root["layer"] = 5
    root["rectTransform"] = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    if kind == "popup":
        root["components"].insert(0, {"type": "Image", "fields": {"color": [0, 0, 0, 0.5]}})
    for child in root["children"]:
        place(child, layout, (0, 0), False, False)
    return root


def clean(node):
    """Drops the empty lists the tree was built with."""
    for key in ("children", "components"):
        if key in node and not node[key]:
            del node[key]
    for child in node.get("children", []):
        clean(child)
    return node


def dump(node, depth=0):
    """One object a line, its children below it."""
    pad = " " * depth
    head = ", ".join(f"{json.dumps(key)}: {json.dumps(node[key], ensure_ascii=False)}"
                     for key in ("name", "active", "layer", "rectTransform", "components") if key in node)
    if "children" not in node:
        return f"{pad}{{{head}}}"
    children = ",\n".join(dump(child, depth + 1) for child in node["children"])
    return f"{pad}{{{head}, \"children\": [\n{children}\n{pad}]}}"


def write(path, document):
    target = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "w", encoding="utf-8") as out:
        out.write(dump(clean(document)) + "\n")


def main():
    for path, (name, entries) in MODELS.items():
        write(path, tree(name, entries))
    layout = Layout()
    for path, (name, kind, entries) in SCREENS.items():
        write(path, screen(name, kind, entries, layout))


if __name__ == "__main__":
    main()
