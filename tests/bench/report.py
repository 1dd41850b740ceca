"""Runs the benchmarks and prints their figures beside the targets. Started by scripts/benchmark."""

import json
import os
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from window import real_window

BUILD = Path("build/release").resolve()
missed = []


def row(name, value, unit, most=None, least=None, note=""):
    target = f"<= {most}" if most is not None else f">= {least}" if least is not None else ""
    is_missed = (most is not None and value > most) or (least is not None and value < least)
    if is_missed:
        missed.append(name)
    verdict = "MISSED" if is_missed else "ok" if target else ""
    figure = f"{value:.2f}" if value < 10 and unit else f"{value:.0f}"
    print(f"{name:42}{figure:>7} {unit:4}{target:8}{verdict:7}{note}".rstrip(), flush=True)


def bench(pattern):
    """In a process of its own, so that nothing is warm from another benchmark."""
    command = [BUILD / "brindlemar-bench", f"--benchmark_filter=^{pattern}", "--benchmark_format=json"]
    results = json.loads(subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout)["benchmarks"]
    for result in results:
        if result.get("error_occurred"):
            sys.exit(f"{result['name']}: {result['error_message']}")
    return results


def frames():
    [crowd] = bench("SpritesAndLabels/10")
    row("2,000 sprites and 200 labels, a frame", crowd["cpu_time"], "ms", most=1)
    row("  draw calls", crowd["drawCalls"], "", most=10)
    [worst] = bench("WorstScene")
    row("Worst scene, 99th percentile", worst["p99Ms"], "ms", most=2, note=f"median {worst['medianMs']:.2f}")
    row("  draw calls", worst["drawCalls"], "", most=40)
    for name, pattern in [("a whole run", "WholeRunDrawn"), ("ten boss fights", "BossDrawn")]:
        runs = bench(pattern)
        cpu, wall, behind = (max(run[key] for run in runs) for key in ["longestCpuMs", "longestWallMs", "framesBehind"])
        row(f"Longest frame of {name}", cpu, "ms", most=16, note=f"wall {wall:.1f}; art late by {behind:.0f} frames")


def simulation():
    row("Reloading 3,000 objects", bench("ReloadThreeThousandObjects")[0]["cpu_time"], "ms", most=30)
    row('Reloading "Game"', bench("ReloadGame")[0]["cpu_time"], "ms", most=50)
    row("A run without drawing, times real time", bench("PlayARunWithoutDrawing")[0]["timesRealTime"], "x", least=150)


def window():
    game, bare = real_window.launches(BUILD)
    row("Launch to the menu, times a bare window", game.ms / bare.ms, "x", most=2.5,
        note=f"{game.ms:.0f} against {bare.ms:.0f} ms")
    row("  memory above a bare window", game.mib - bare.mib, "MiB", most=110,
        note=f"{game.mib:.0f} against {bare.mib:.0f} MiB")
    shown, hidden = real_window.idling(BUILD)
    row("Idle menu, frames a second", shown.rate, "", most=61, note=f"main thread busy {shown.busy:.0%}")
    row("Hidden window, frames a second", hidden.rate, "", most=0, note=f"main thread busy {hidden.busy:.0%}")


def rebuild():
    Path("src/run/GameManager.cpp").touch()
    start = time.monotonic()
    subprocess.run(["cmake", "--build", BUILD, "--target", "brindlemar"], check=True, stdout=subprocess.DEVNULL,
                   env=os.environ | {"CCACHE_RECACHE": "1"})
    row("Rebuilding after a one-file change", time.monotonic() - start, "s", most=15)


def main():
    groups = {group.__name__: group for group in [window, rebuild, frames, simulation]}
    chosen = sys.argv[1:] or list(groups)
    if not set(chosen) <= set(groups):
        sys.exit(f"The groups are: {', '.join(groups)}")
    print(f"{os.cpu_count()} cores, load {os.getloadavg()[0]:.1f}")
    with ThreadPoolExecutor() as background:
        # It takes as long as all the others together, and needs but one core.
        memory = background.submit(bench, "MemoryOverRuns") if "simulation" in chosen else None
        for name in chosen:
            groups[name]()
        if memory:
            row("Memory growth over 200 runs", memory.result()[0]["growthMiB"], "MiB", most=5)
    sys.exit(bool(missed))


if __name__ == "__main__":
    main()
