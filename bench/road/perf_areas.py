#!/usr/bin/env python3
"""Splits the wall time of a chapter battle of bench_road into areas.

Takes the text of `perf script` over a cpu-clock recording with call stacks, made from a
build with frame pointers, and the battle's time in ms that the benchmark printed. Each
sample inside the benchmark's battles goes to the first area of AREAS that one of its frames
names; what none names is the engine's frame and the benchmark's own loop.

    perf record -e cpu-clock -F 20000 -g -o view.data bench_road \
        --benchmark_filter=BM_ChapterBattleWithView --benchmark_min_time=5
    perf script -i view.data > view.stacks
    perf_areas.py view.stacks 13.8 ["battle logic"]

With a third argument, the leaf functions of that area follow the table.
"""
import collections
import re
import sys


def names(pattern):
    rx = re.compile(pattern)
    return lambda frames: any(rx.search(f) for f in frames)


in_logic_step = names(r"BaseBattleField::UpdateBattleLogic")
view_command = names(r"Presenter::|RunOnView|EntityCtrlCenter::|FlyWordCtrlCenter::|DamageFlyWord|MoveEntity")

AREAS = [
    ("screens built, opened and disposed",
     names(r"UIBatteManager::(Open|Instantiate|Dispose)|TemplateBuilder::Build|UIScreenTable::Dispose")),
    ("battle's start and result (both runs)",
     names(r"RunInitBattle|BuildAfterSceneLoad|LogicBattleHandlers::BattleResult|SampleChapterRun")),
    ("view entity walk (render update)", names(r"BattleFieldRender::Update")),
    ("view commands inside the logic step", lambda f: in_logic_step(f) and view_command(f)),
    ("battle logic", in_logic_step),
    ("entity making (load queue)", names(r"AssetsManager::Update")),
    ("sound", names(r"FmodManager::|sound::System")),
    ("damage numbers' frame", names(r"FlyWordCtrlCenter::Update")),
    ("screens' frame", names(r"^UI::|UIScreenBase|UIBattle|DButton")),
    ("tasks' frame", names(r"tasks::RunFrame")),
    ("engine's destroys", names(r"ProcessPendingDestroys|FreeGraveyard")),
]
REST = "engine's frame and the benchmark's loop"


def samples(path):
    frames = []
    for line in open(path, errors="replace"):
        if line[:1] in "\t ":
            parts = line.strip().split(" ", 1)
            if len(parts) == 2:
                frames.append(re.sub(r"\+0x[0-9a-f]+ \(.*$", "", parts[1]))
        elif not line.strip():
            if frames:
                yield list(reversed(frames))
            frames = []
    if frames:
        yield list(reversed(frames))


def main():
    path, battle_ms = sys.argv[1], float(sys.argv[2])
    watched = sys.argv[3] if len(sys.argv) > 3 else None
    counts, leaves, total = collections.Counter(), collections.Counter(), 0
    for frames in samples(path):
        if not any("PlayChapterBattles" in f for f in frames):
            continue
        total += 1
        area = next((name for name, test in AREAS if test(frames)), REST)
        counts[area] += 1
        if area == watched:
            leaves[frames[-1]] += 1
    if not total:
        sys.exit("no sample lies inside the benchmark's battles")
    for area, count in counts.most_common():
        print(f"{count / total * battle_ms:7.3f} ms  {100 * count / total:5.1f} %  {area}")
    print(f"{battle_ms:7.3f} ms  a battle, {total} samples")
    for leaf, count in leaves.most_common(40):
        print(f"    {count / total * battle_ms:7.3f} ms  {leaf[:110]}")


if __name__ == "__main__":
    main()
