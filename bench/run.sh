#!/usr/bin/env bash
# Builds the benchmarks in Release and prints three tables.
#
# The program against its replica (the same windows built from the same .ui files with plain
# QLabels, the same pictures and no program logic; see replica/replica.h):
#  - start-up: the program (startup_lumo) and the replica's main window (startup_replica), run
#    alternately in one hyperfine run, on the offscreen platform and on Xvfb; the ratio of the
#    instructions each process runs (callgrind), and of the wall-time medians;
#  - peak memory: the peak resident set size of the same programs, median of several runs;
#  - actions: the median time of each user action (Google Benchmark, offscreen), for the program
#    (bench_actions) and for the same pages of the replica (bench_replica_actions), and the
#    instructions each takes (callgrind).
# What the program's own classes gain over plain Qt, in instructions: SizeCachingLabel against
# the program linked with plain labels (plainlabels.cpp), and ResourceIconEngine against
# QIcon::addFile in the replica.
# The command line: a reading printed on the terminal (LumoFreeTessaray --reading ...) against
# --version, with no display in the environment: the wall-time medians (hyperfine, the commands
# run alternately) and the instructions of each process (callgrind), and their ratios.
#
# Instructions are the figure to judge by: they do not move with the load of the machine, while
# the wall times do. Every process gets fresh runtime and settings folders, so the single-copy
# lock and the update reminder's settings of one run do not reach the next. The settings folder
# starts as a copy of the one a first run leaves behind: each run is an everyday start, on which
# the reminder is not due and nothing is written.
#
# Environment: LUMO_BENCH_BUILD (build folder, default build-bench), LUMO_BENCH_ROUNDS (hyperfine
# rounds of alternation, default 10), LUMO_BENCH_REPETITIONS (Google Benchmark repetitions,
# default 7), LUMO_BENCH_JOBS (parallel build jobs, default 2).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${LUMO_BENCH_BUILD:-$root/build-bench}
rounds=${LUMO_BENCH_ROUNDS:-10}
repetitions=${LUMO_BENCH_REPETITIONS:-7}
jobs=${LUMO_BENCH_JOBS:-2}
runs_per_round=3
memory_runs=7
counted_iterations=3
programs=(lumo replica)
# Start-up programs counted by callgrind: name, then the command line under build/bench.
counted_startups=(lumo startup_lumo plainlabels startup_lumo_plainlabels replica startup_replica
    replica-unsized "startup_replica --icon=unsized" replica-engine "startup_replica --icon=engine")
action_programs=(bench_actions bench_replica_actions bench_actions_plainlabels)
screen="-screen 0 1280x1024x24"
# The command lines timed against --version: name, then the arguments as the shell reads them.
cli_commands=(version "--version"
    astrology "--reading astrology --name Ann --born 1960-05-05"
    profile "--reading profile --name 'Ann Lee' --born 1960-05-05 --json")
cli_runs_per_round=10
# A terminal with no display: the command line must need none.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

# Fresh runtime and settings folders under $1, the settings as a first run leaves them in $2.
fresh_folders() {
    rm -rf "$1" && mkdir -p -m 700 "$1/runtime" && cp -r "$2" "$1/config"
}

# Start-up and memory on one platform; results go to the folder given. Runs inside xvfb-run for
# the xcb platform.
measure_platform() {
    local platform=$1 out=$2
    local fresh=$out/fresh-$platform
    export QT_QPA_PLATFORM=$platform XDG_RUNTIME_DIR=$fresh/runtime XDG_CONFIG_HOME=$fresh/config
    local prepare="bash $root/bench/run.sh --fresh $fresh $out/seed"

    local commands=()
    for ((round = 1; round <= rounds; round++)); do
        for program in "${programs[@]}"; do
            commands+=(-n "$program" "$build/bench/startup_$program")
        done
    done
    hyperfine -N --style basic --warmup 1 --runs "$runs_per_round" --prepare "$prepare" \
        --export-json "$out/startup-$platform.json" "${commands[@]}" \
        >"$out/hyperfine-$platform.log" 2>&1

    : >"$out/rss-$platform.txt"
    for ((run = 1; run <= memory_runs; run++)); do
        for program in "${programs[@]}"; do
            fresh_folders "$fresh" "$out/seed"
            echo "$program $("$build/bench/startup_$program" --peak-rss 2>/dev/null |
                awk '/^peak_rss_kib/ {print $2}')" >>"$out/rss-$platform.txt"
        done
    done
}

case ${1:-} in
--fresh)
    fresh_folders "$2" "$3"
    exit 0
    ;;
--platform)
    measure_platform "$2" "$3"
    exit 0
    ;;
esac

install_missing() {
    local packages=()
    command -v hyperfine >/dev/null || packages+=(hyperfine)
    dpkg -s libbenchmark-dev >/dev/null 2>&1 || packages+=(libbenchmark-dev)
    command -v xvfb-run >/dev/null || packages+=(xvfb)
    command -v xauth >/dev/null || packages+=(xauth)
    command -v valgrind >/dev/null || packages+=(valgrind)
    command -v python3 >/dev/null || packages+=(python3)
    ((${#packages[@]})) || return 0
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${packages[@]}"
}

install_missing
echo "Building in $build..." >&2
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DLUMO_BENCH=ON >/dev/null
cmake --build "$build" -j"$jobs" --target startup_lumo startup_replica startup_lumo_plainlabels \
    "${action_programs[@]}" LumoFreeTessaray >/dev/null
terminal_program=$build/src/LumoFreeTessaray

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# The settings a first run leaves behind.
mkdir -p -m 700 "$out/seed-runtime" "$out/seed"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$out/seed-runtime XDG_CONFIG_HOME=$out/seed \
    "$build/bench/startup_lumo" >/dev/null 2>&1

echo "Start-up and memory, offscreen..." >&2
(measure_platform offscreen "$out")
echo "Start-up and memory, Xvfb..." >&2
xvfb-run -a -s "$screen" bash "${BASH_SOURCE[0]}" --platform xcb "$out"

echo "Start-up instructions (callgrind)..." >&2
for ((i = 0; i < ${#counted_startups[@]}; i += 2)); do
    fresh_folders "$out/fresh-callgrind" "$out/seed"
    read -ra command <<<"${counted_startups[i + 1]}"
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$out/fresh-callgrind/runtime \
        XDG_CONFIG_HOME=$out/fresh-callgrind/config \
        valgrind --tool=callgrind --callgrind-out-file="$out/startup-${counted_startups[i]}.callgrind" \
        "$build/bench/${command[0]}" "${command[@]:1}" >/dev/null 2>&1
done

for program in "${programs[@]}"; do
    fresh_folders "$out/fresh-callgrind" "$out/seed"
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$out/fresh-callgrind/runtime \
        XDG_CONFIG_HOME=$out/fresh-callgrind/config xvfb-run -a -s "$screen" \
        valgrind --tool=callgrind --callgrind-out-file="$out/startup-xcb-$program.callgrind" \
        "$build/bench/startup_$program" >/dev/null 2>&1
done

echo "Actions (Google Benchmark)..." >&2
for program in bench_actions bench_replica_actions; do
    fresh_folders "$out/fresh-actions" "$out/seed"
    XDG_RUNTIME_DIR=$out/fresh-actions/runtime XDG_CONFIG_HOME=$out/fresh-actions/config \
        QT_QPA_PLATFORM=offscreen "$build/bench/$program" \
        --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
        --benchmark_min_time=0.1 --benchmark_out_format=json \
        --benchmark_out="$out/$program.json" >"$out/$program.log" 2>&1
done

echo "Action instructions (callgrind)..." >&2
for program in "${action_programs[@]}"; do
    fresh_folders "$out/fresh-actions" "$out/seed"
    mkdir -p "$out/callgrind-$program"
    (cd "$out/callgrind-$program" &&
        XDG_RUNTIME_DIR=$out/fresh-actions/runtime XDG_CONFIG_HOME=$out/fresh-actions/config \
            QT_QPA_PLATFORM=offscreen LUMO_BENCH_ITERATIONS=$counted_iterations valgrind \
            --tool=callgrind --collect-atstart=no "$build/bench/$program" >/dev/null 2>&1)
done

echo "Command line (callgrind, hyperfine)..." >&2
: >"$out/cli-commands.txt"
arguments=()
for ((i = 0; i < ${#cli_commands[@]}; i += 2)); do
    name=${cli_commands[i]}
    eval "arguments=(${cli_commands[i + 1]})"
    # Each command must succeed and print, with no display to fall back on.
    if ! output=$("${no_display[@]}" "$terminal_program" "${arguments[@]}") || [[ -z $output ]]; then
        echo "LumoFreeTessaray ${cli_commands[i + 1]} failed" >&2
        exit 1
    fi
    printf '%s\t%s\n' "$name" "${cli_commands[i + 1]}" >>"$out/cli-commands.txt"
    "${no_display[@]}" valgrind --tool=callgrind --callgrind-out-file="$out/cli-$name.callgrind" \
        "$terminal_program" "${arguments[@]}" >/dev/null 2>&1
done
commands=()
for ((round = 1; round <= rounds; round++)); do
    for ((i = 0; i < ${#cli_commands[@]}; i += 2)); do
        commands+=(-n "${cli_commands[i]}" "$terminal_program ${cli_commands[i + 1]}")
    done
done
"${no_display[@]}" hyperfine -N --style basic --warmup 3 --runs "$cli_runs_per_round" \
    --export-json "$out/cli.json" "${commands[@]}" >"$out/hyperfine-cli.log" 2>&1

python3 - "$out" "$counted_iterations" "$(date +%F)" "$(nproc)" \
    "$(uptime | sed 's/.*load average: //')" <<'PYTHON'
import glob, json, os, re, statistics, sys

out, counted_iterations, date, cores, load = sys.argv[1:6]
counted_iterations = int(counted_iterations)
FRAME_MS = 1000 / 120  # one frame at 120 Hz
STARTUP_BOUND = 1.05  # start-up and peak memory
BOUND = 1.1  # each action
CLI_BOUND = 1.2  # a reading on the command line, against --version


def hyperfine_medians(name):
    """The median wall time in ms of each command of a hyperfine export, over all its rounds."""
    with open(os.path.join(out, f"{name}.json")) as f:
        results = json.load(f)["results"]
    times = {}
    for result in results:
        times.setdefault(result["command"], []).extend(result["times"])
    return {name: statistics.median(values) * 1000 for name, values in times.items()}


def startup_medians(platform):
    return hyperfine_medians(f"startup-{platform}")


def rss_medians(platform):
    values = {}
    with open(os.path.join(out, f"rss-{platform}.txt")) as f:
        for line in f:
            name, kib = line.split()
            values.setdefault(name, []).append(int(kib))
    return {name: statistics.median(v) / 1024 for name, v in values.items()}


def callgrind_total(path):
    with open(path) as f:
        for line in f:
            if line.startswith(("totals:", "summary:")):
                return int(line.split()[1])
    return 0


def action_instructions(program):
    counts = {}
    for path in glob.glob(os.path.join(out, f"callgrind-{program}", "callgrind.out.*")):
        name = None
        with open(path) as f:
            for line in f:
                match = re.match(r"desc: Trigger: Client Request: (.*)", line)
                if match:
                    name = match.group(1).strip()
                elif name and line.startswith(("totals:", "summary:")):
                    counts[name] = int(line.split()[1]) / counted_iterations
                    break
    return counts


def action_medians(program):
    with open(os.path.join(out, f"{program}.json")) as f:
        benchmarks = json.load(f)["benchmarks"]
    medians = {}
    for bench in benchmarks:
        if bench.get("aggregate_name") != "median":
            continue
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[bench["time_unit"]]
        medians[bench["run_name"]] = (bench["real_time"] * scale, bench["cpu_time"] * scale)
    return medians


def met(ok):
    return "yes" if ok else "**no**"


def mega(count):
    return f"{count / 1e6:.1f} M" if count >= 1e6 else f"{count / 1e6:.2f} M"


def table(header, rows):
    print("| " + " | ".join(header) + " |")
    print("|" + "|".join("---" for _ in header) + "|")
    for row in rows:
        print("| " + " | ".join(row) + " |")
    print()


# The program against its replica.
rows = []
ir = {name: callgrind_total(path) for name, path in (
    (os.path.basename(p)[len("startup-"):-len(".callgrind")], p)
    for p in glob.glob(os.path.join(out, "startup-*.callgrind")))}
for platform, label in (("offscreen", "offscreen"), ("xcb", "Xvfb")):
    t = startup_medians(platform)
    prefix = "" if platform == "offscreen" else "xcb-"
    lumo, replica = ir[prefix + "lumo"], ir[prefix + "replica"]
    ratio = lumo / replica
    rows.append((f"Start-up, {label}", f"{t['lumo']:.1f} ms", f"{t['replica']:.1f} ms",
                 f"{mega(lumo)} / {mega(replica)}",
                 f"{ratio:.2f} ({t['lumo'] / t['replica']:.2f})", met(ratio <= STARTUP_BOUND), ""))
    if platform == "offscreen":
        # The stricter floor: the replica with the window icon made as the program makes it.
        ratio = lumo / ir["replica-engine"]
        rows.append((f"Start-up, {label}: replica with the program's icon engine", "", "",
                     f"{mega(lumo)} / {mega(ir['replica-engine'])}", f"{ratio:.2f}",
                     met(ratio <= STARTUP_BOUND), ""))
for platform, label in (("offscreen", "offscreen"), ("xcb", "Xvfb")):
    m = rss_medians(platform)
    ratio = m["lumo"] / m["replica"]
    rows.append((f"Peak memory, {label}", f"{m['lumo']:.1f} MiB", f"{m['replica']:.1f} MiB", "",
                 f"{ratio:.2f}", met(ratio <= STARTUP_BOUND), ""))
lumo_counts = action_instructions("bench_actions")
replica_counts = action_instructions("bench_replica_actions")
replica_times = action_medians("bench_replica_actions")
for name, (real_ms, cpu_ms) in action_medians("bench_actions").items():
    replica_time = f"{replica_times[name][0]:.3f} ms" if name in replica_times else "no page"
    instructions = mega(lumo_counts[name]) if name in lumo_counts else ""
    ratio, bounded = "", ""
    if name in replica_counts:
        instructions += f" / {mega(replica_counts[name])}"
        ratio = lumo_counts[name] / replica_counts[name]
        bounded = met(ratio <= BOUND)
        ratio = f"{ratio:.2f} ({real_ms / replica_times[name][0]:.2f})"
    rows.append((name, f"{real_ms:.3f} ms (CPU {cpu_ms:.3f})", replica_time, instructions, ratio,
                 bounded, met(cpu_ms < FRAME_MS)))

print(f"Measured {date} on {cores} cores (load average {load}), Release build. Start-up and "
      "peak memory: medians over alternating runs; actions: Google Benchmark medians of "
      "wall time on the offscreen platform, judged against one frame by their CPU time (the "
      "wall time also holds the waits for other processes); instructions counted by callgrind. "
      "Ratio: of the instructions, and in brackets of the wall times.")
print()
table(("Measure", "Lumo", "Replica", "Instructions (Lumo / replica)", "Ratio", "Goal met",
       "CPU < 8.3 ms"), rows)

# What the program's own classes gain, in instructions.
plain_counts = action_instructions("bench_actions_plainlabels")
rows = [("SizeCachingLabel", "Start-up", mega(ir["plainlabels"]), mega(ir["lumo"]),
         f"{1 - ir['lumo'] / ir['plainlabels']:.1%}")]
for name in action_medians("bench_actions"):
    count = lumo_counts.get(name, 0)
    if name in plain_counts and plain_counts[name] >= 1e6:
        rows.append(("SizeCachingLabel", name, mega(plain_counts[name]), mega(count),
                     f"{1 - count / plain_counts[name]:.1%}"))
rows.append(("ResourceIconEngine", "Start-up of the replica, against QIcon::addFile with sizes",
             mega(ir["replica"]), mega(ir["replica-engine"]),
             f"{1 - ir['replica-engine'] / ir['replica']:.1%}"))
rows.append(("ResourceIconEngine", "Start-up of the replica, against QIcon::addFile without sizes",
             mega(ir["replica-unsized"]), mega(ir["replica-engine"]),
             f"{1 - ir['replica-engine'] / ir['replica-unsized']:.1%}"))
table(("Class", "Measure", "Plain Qt", "With the class", "Gain"), rows)

# The command line against --version, with no display.
with open(os.path.join(out, "cli-commands.txt")) as f:
    cli = [line.rstrip("\n").split("\t", 1) for line in f]
cli_times = hyperfine_medians("cli")
cli_ir = {name: callgrind_total(os.path.join(out, f"cli-{name}.callgrind")) for name, _ in cli}
rows = []
for name, arguments in cli:
    ratio, bounded = "", ""
    if name != "version":
        ratio = (f"{cli_ir[name] / cli_ir['version']:.2f} "
                 f"({cli_times[name] / cli_times['version']:.2f})")
        bounded = met(cli_ir[name] / cli_ir["version"] <= CLI_BOUND)
    rows.append((f"`LumoFreeTessaray {arguments}`", f"{cli_times[name]:.1f} ms",
                 mega(cli_ir[name]), ratio, bounded))
table(("Command, no display", "Wall time", "Instructions", "Ratio to --version", "Goal met"), rows)
PYTHON
