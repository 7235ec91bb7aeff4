#!/usr/bin/env python3
"""One-off aid: turns the message field lists of the protocol document into
proto2 text, one file per message-family section.

The committed .proto files are the source of truth; this only drafts them.

    fieldlists_to_proto.py DOCUMENT.md OUTDIR   write the drafts
    fieldlists_to_proto.py DOCUMENT.md          print the census only
    --all also drafts the foreign sections (to check imports without them)
    --verify PROTODIR compares the message and enumeration declarations of the
      files in PROTODIR with the document (comments, layout and order aside)
"""
import re
import sys
from collections import OrderedDict

# Section title -> output file. Titles are matched after the "<label>: " prefix.
FAMILY_FILES = OrderedDict([
    ("Ball-queue and monster-card messages", "ball_queue"),
    ("Big-fight messages", "big_fight"),
    ("Chapter messages", "chapter"),
    ("Chat-room messages", "chat_room"),
    ("Friend messages", "friend"),
    ("Double-challenge room messages", "double_challenge"),
    ("Ship, equipment and ship-skin messages", "ship"),
    ("Gens membership and management messages", "gens"),
    ("Gens gift, tasks, donations and gens boss messages", "gens_activity"),
    ("Gens galaxy ports, planets and camps messages", "gens_galaxy"),
    ("Match, room-token and battle-record records", "match_records"),
    ("Server-to-server match, fight-room and result messages", "s2s_match"),
    ("Server-to-server galaxy messages", "s2s_galaxy"),
    ("Server-to-server friend and dispatch messages", "s2s_friend"),
    ("Fight-room entry, heartbeat and room flow", "fight_room"),
    ("Dungeon messages", "dungeon"),
    ("Fight results and rewards", "fight_result"),
    ("Data-compare and invitation records", "compare_records"),
    ("Tower, bid and endless messages", "tower"),
    ("Ball-fight state records", "fight_state"),
    ("Ball-fight ball actions", "fight_ball"),
    ("Ball-fight monsters, bullets and damage", "fight_monster"),
    ("Ball-fight roles, cards, items, bids and interactions", "fight_role"),
    ("Galaxy fleet, room and player records", "galaxy_fleet"),
    ("Galaxy map-object records", "galaxy_objects"),
    ("Chapter, task, rank, room, tactics and union-galaxy records", "shared_records"),
    ("Galaxy entry, room, movement and fuel messages", "galaxy_entry"),
    ("Galaxy challenge and battle-result messages", "galaxy_challenge"),
    ("Star-port trade, union-port and mining messages", "galaxy_trade"),
    ("Planet, battle-sun and player star-port messages", "galaxy_planet"),
    ("Galaxy follow, entrust, transport, skill, profession, licence and camp messages",
     "galaxy_follow"),
    ("Login and player-record messages", "login"),
    ("Bag, box, box warehouse and home output messages", "bag"),
    ("Arena, matching, battle invitation and tower room messages", "arena"),
    ("Player profile and appearance messages", "profile"),
    ("Task, talent, achievement, record and guide messages", "task"),
    ("Social and rank messages", "social"),
    ("Invitation code, VIP, first charge, advert, privilege and gift code messages", "bonus"),
    ("Role messages", "role"),
    ("Vexa mini game messages", "vexa"),
])
# Sections whose records other files import but which this tool does not write.
FOREIGN_FILES = {"Common records": "common"}
# Enumerations listed in more than one section live in one file only.
ENUM_HOME = {"ArenaTypeEnum": "tower", "InviteType": "tower", "RoomType": "shared_records"}

SCALARS = {"int32", "int64", "float", "double", "bool", "string", "bytes"}
HEAD = re.compile(r"^- `([A-Za-z0-9_.]+)`(?: \(nested in `[A-Za-z0-9_]+`[^)]*\))?(?: \((\d+)\))?: (.*)$")
FIELD = re.compile(r"^(\d+) `(\w+)` (repeated )?(?:`([\w.]+)`|(\w+)) ?(required|optional(?:, default (.+))?)?$")
ENUM_LIST = re.compile(r"^((?:[A-Za-z_]\w* -?\d+, )*[A-Za-z_]\w* -?\d+)")
PROSE_ENUM = re.compile(r"`(\w+)`: ((?:[A-Z][A-Z0-9_]* \d+, )+[A-Z][A-Z0-9_]* \d+)")


class Field:
    def __init__(self, tag, name, label, type_, default):
        self.tag, self.name, self.label, self.type, self.default = tag, name, label, type_, default


def parse_fields(body, where):
    fields = []
    for part in body.rstrip(".").split("; "):
        if part.endswith("not serialised"):
            continue
        m = FIELD.match(part)
        if not m:
            raise ValueError(f"{where}: cannot read field '{part}'")
        tag, name, rep, typ_msg, typ_sc, lab, dflt = m.groups()
        typ = typ_msg or typ_sc
        if rep:
            if lab:
                raise ValueError(f"{where}: repeated field with label '{part}'")
            label = "repeated"
        elif lab == "required":
            label = "required"
        elif lab:
            label = "optional"
        else:
            raise ValueError(f"{where}: field without label '{part}'")
        fields.append(Field(int(tag), name, label, typ, dflt))
    tags = [f.tag for f in fields]
    if tags != sorted(set(tags)):
        raise ValueError(f"{where}: tags out of order {tags}")
    return fields


def parse_enum(body):
    m = ENUM_LIST.match(body)
    if not m or body[m.end():][:1] not in ("", ".", ":", ","):
        return None
    return [(n, int(v)) for n, v in (x.rsplit(" ", 1) for x in m.group(1).split(", "))]


def read_sections(path):
    sections, title, lines = OrderedDict(), None, []
    for line in open(path, encoding="utf-8"):
        if line.startswith("# "):
            if title:
                sections[title] = lines
            title, lines = line[2:].strip().split(": ", 1)[-1], []
        else:
            lines.append(line.rstrip("\n"))
    if title:
        sections[title] = lines
    return sections


def parse_section(title, lines, notes):
    messages, enums = OrderedDict(), OrderedDict()
    for line in lines:
        m = HEAD.match(line)
        if m:
            name, cmd, body = m.groups()
            if body.startswith("no fields"):
                messages[name] = (cmd and int(cmd), [])
            elif re.match(r"^\d+ `", body):
                messages[name] = (cmd and int(cmd), parse_fields(body, name))
            elif parse_enum(body):
                enums[name] = parse_enum(body)
            else:
                notes.append(f"{title}: skipped bullet `{name}`: {body[:70]}")
            continue
        for em in PROSE_ENUM.finditer(line):
            if not line.startswith("- "):
                enums[em.group(1)] = parse_enum(em.group(2))
    return messages, enums


def main():
    verify = sys.argv.index("--verify") if "--verify" in sys.argv else None
    args = [a for i, a in enumerate(sys.argv[1:], 1)
            if a != "--all" and i != verify and (verify is None or i != verify + 1)]
    draft_foreign = "--all" in sys.argv
    sections = read_sections(args[0])
    outdir = args[1] if len(args) > 1 else None
    notes, files, owner = [], OrderedDict(), {}
    for title, fname in list(FOREIGN_FILES.items()) + list(FAMILY_FILES.items()):
        msgs, enums = parse_section(title, sections[title], notes)
        files[fname] = (title, msgs, enums)
        for n in msgs:
            if n in owner:
                notes.append(f"{fname}: message {n} also in {owner[n]}")
            owner.setdefault(n, fname)
        for n, members in enums.items():
            home = ENUM_HOME.get(n, fname)
            if n in owner and owner[n] != home:
                notes.append(f"{fname}: enum {n} also in {owner[n]}")
            owner[n] = home
    census(files, notes)
    if verify is not None:
        drafts = "".join(render(f, t, m, e, owner, files) for f, (t, m, e) in files.items()
                         if f not in FOREIGN_FILES.values())
        sys.exit(compare(blocks(drafts), blocks(read_dir(sys.argv[verify + 1]))))
    if outdir:
        for fname, (title, msgs, enums) in files.items():
            if fname in FOREIGN_FILES.values() and not draft_foreign:
                continue
            with open(f"{outdir}/{fname}.proto", "w", encoding="utf-8") as out:
                out.write(render(fname, title, msgs, enums, owner, files))


def read_dir(path):
    import glob
    return "".join(open(f, encoding="utf-8").read() for f in sorted(glob.glob(f"{path}/*.proto")))


def blocks(text):
    """Top-level message and enum declarations: name -> their lines, stripped."""
    found, name, depth, body = {}, None, 0, []
    for raw in text.splitlines():
        line = raw.split("//")[0].strip()
        if not line:
            continue
        if depth == 0:
            m = re.match(r"^(message|enum) (\w+) \{$", line)
            if m:
                name, depth, body = m.group(2), 1, []
            continue
        depth += line.count("{") - line.count("}")
        if depth == 0:
            found[name] = tuple(body)
        else:
            body.append(line)
    return found


def compare(expected, actual):
    bad = 0
    for name in sorted(set(expected) | set(actual)):
        if name not in actual:
            print(f"missing: {name}")
        elif name not in expected:
            continue  # declared by a file this tool does not draft
        elif expected[name] != actual[name]:
            print(f"differs: {name}\n  document: {expected[name]}\n  file:     {actual[name]}")
        else:
            continue
        bad += 1
    print(f"verified {len(expected)} declarations, {bad} differ")
    return 1 if bad else 0


def census(files, notes):
    total = with_id = 0
    for fname, (title, msgs, enums) in files.items():
        ids = sum(1 for c, _ in msgs.values() if c)
        total += len(msgs)
        with_id += ids
        print(f"{fname:18} messages {len(msgs):4}  with id {ids:4}  enums {len(enums)}")
    print(f"total messages {total}, with id {with_id}")
    for n in notes:
        print("note:", n)


def proto_default(f, enums_all):
    d = f.default
    if d is None or f.label != "optional":
        return ""
    if f.type in ("int32", "int64"):
        return "" if d == "0" else f" [default = {d}]"
    if f.type in ("float", "double"):
        return "" if d in ("0.0", "0") else f" [default = {d}]"
    if f.type == "bool":
        return "" if d == "false" else f" [default = {d}]"
    if f.type in ("string", "bytes"):
        return "" if d == '""' else f" [default = {d}]"
    members = enums_all.get(f.type.split(".")[-1])
    if members is not None:
        if int(d) == 0:
            return ""
        return f" [default = {next(n for n, v in members if v == int(d))}]"
    raise ValueError(f"default {d} on message field {f.name}")


def render(fname, title, msgs, enums, owner, files):
    enums_all = {}
    for _, (_, _, es) in files.items():
        for n, m in es.items():
            enums_all[n.split(".")[-1]] = m
    imports = sorted({owner[f.type.split(".")[0]] for _, fs in msgs.values() for f in fs
                      if f.type not in SCALARS and owner[f.type.split(".")[0]] != fname})
    has_ids = any(cmd for cmd, _ in msgs.values())
    out = [f"// {title}.", 'syntax = "proto2";']
    out += ['import "game_options.proto";'] if has_ids else []
    out += [f'import "{i}.proto";' for i in imports] + [""]
    nested = {n.split(".")[0]: (n.split(".")[1], m) for n, m in enums.items() if "." in n}
    for n, members in enums.items():
        if "." in n or ENUM_HOME.get(n, fname) != fname:
            continue
        out += [f"enum {n} {{"] + [f"  {k} = {v};" for k, v in members] + ["}", ""]
    for n, (cmd, fields) in msgs.items():
        head = f"message {n} {{"
        body = [f"  option (game.cmd) = {cmd};"] if cmd else []
        if n in nested:
            en, members = nested[n]
            body += [f"  enum {en} {{"] + [f"    {k} = {v};" for k, v in members] + ["  }"]
        for f in fields:
            t = f.type.split(".")[-1] if f.type.startswith(n + ".") else f.type
            body.append(f"  {f.label} {t} {f.name} = {f.tag}{proto_default(f, enums_all)};")
        out += [head] + body + ["}", ""]
    return "\n".join(out)


if __name__ == "__main__":
    main()
