#!/usr/bin/env bash
# Measures where the time of ./test goes, as CI meets it: a clean copy of a commit, no compiler
# cache, the cores given. Prints one table: every step of ./test and tools/build.sh with its
# wall time, the processor time of the whole run, the sum and wall time of each ctest run, and
# the slowest tests.
#
#   tools/ci_time.sh [--commit REV] [--cores LIST] [--work DIR] [--keep] [--run]
#
#   --run          measure the first ./run of a fresh copy instead: until the program has been
#                  built and has started (headless, QT_QPA_PLATFORM=offscreen); once it is still
#                  running two seconds later it is ended, and the figures are those of the build
#                  and the start
#   --commit REV   the commit to measure (default HEAD; uncommitted changes are not measured)
#   --cores LIST   run pinned to these cores (taskset -c LIST); nproc, and so ./test's -j,
#                  follows them (default: 6,7, two cores)
#   --work DIR     where the clean copy and its build folders go (default: a new folder in /tmp)
#   --keep         keep that folder afterwards (the build folders, ctest logs, trace)
#
# It runs ./test itself, unchanged, with a shell trace that stamps each command with the time
# (BASH_ENV), so the steps are those of ./test at that commit. CCACHE_DISABLE=1 and no compiler
# launcher: a cold build, as on a fresh CI machine. Other programs running on the machine
# change the figures; the load average is printed with them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
commit=HEAD
cores=6,7
work=""
keep=0
command=test
while [ $# -gt 0 ]; do
  case "$1" in
    --commit) commit="$2"; shift 2 ;;
    --cores) cores="$2"; shift 2 ;;
    --work) work="$2"; shift 2 ;;
    --keep) keep=1; shift ;;
    --run) command=run; shift ;;
    *) sed -n '2,24p' "$0"; exit 2 ;;
  esac
done
hash="$(git -C "$root" rev-parse --short "$commit")"
[ -n "$work" ] || work="$(mktemp -d /tmp/ci_time.XXXXXX)"
mkdir -p "$work/src"
git -C "$root" archive "$hash" | tar -x -C "$work/src"

# ./test and tools/build.sh trace their commands with a time stamp, the script's name and the
# nesting depth, into a file of their own (BASH_XTRACEFD): the commands' output, which some
# tests match, stays as it is.
cat > "$work/trace.bash" <<EOF
case "\$0" in
  test|./test|*/test|run|./run|*/run|build.sh|*/build.sh)
    exec {ci_time_fd}>>"$work/trace.log"
    BASH_XTRACEFD=\$ci_time_fd
    PS4='+@\${EPOCHREALTIME}@\${BASH_SOURCE[0]##*/}@'
    set -x ;;
esac
EOF

load_before="$(cut -d' ' -f1-3 /proc/loadavg)"
start="$(date +%s.%N)"
status=0
(
  cd "$work/src"
  unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER
  export CCACHE_DISABLE=1 BASH_ENV="$work/trace.bash"
  test_status=0
  if [ "$command" = run ]; then
    # ./run ends in an exec of the program: its process becomes the program once the build is
    # done. The moment it does is the end of the measurement.
    export QT_QPA_PLATFORM=offscreen
    taskset -c "$cores" ./run &
    run_pid=$!
    program="$work/src/build/src/app/arcolux"
    while kill -0 "$run_pid" 2>/dev/null && [ "$(readlink "/proc/$run_pid/exe" 2>/dev/null)" != "$program" ]; do
      sleep 0.1
    done
    date +%s.%N > "$work/started.txt"
    sleep 2
    if kill -0 "$run_pid" 2>/dev/null; then
      echo "ci_time: the program started and was still running two seconds later"
      kill "$run_pid"
      wait "$run_pid" || true
    else
      wait "$run_pid" || test_status=$?
      [ "$test_status" != 0 ] || test_status=1
      echo "ci_time: ./run ended before the program ran for two seconds"
    fi
  else
    taskset -c "$cores" ./test || test_status=$?
  fi
  # The processor time of the whole run (user and system, of every process it waited for):
  # other work on the machine stretches the wall time much more than this.
  times > "$work/cpu.txt"
  exit "$test_status"
) > "$work/test.log" 2>&1 || status=$?
end="$(date +%s.%N)"
[ ! -f "$work/started.txt" ] || end="$(cat "$work/started.txt")"
load_after="$(cut -d' ' -f1-3 /proc/loadavg)"

python3 - "$work/test.log" "$work/trace.log" "$start" "$end" "$status" "$hash" "$cores" "$load_before" "$load_after" "$work/cpu.txt" "$command" <<'EOF'
import re, sys
log, trace_log, start, end, status, commit, cores, load0, load1, cpu_file, command = sys.argv[1:]
start, end = float(start), float(end)
trace = re.compile(r"^(\++)@(\d+\.\d+)@([^@]*)@(.*)$")
steps = []          # (time, script, command) of the top-level commands of ./test and tools/build.sh
ctest_runs = []     # per ctest run: list of (name, seconds)
for line in open(trace_log, errors="replace"):
    m = trace.match(line.rstrip("\n"))
    if m and len(m.group(1)) == 1 and m.group(3) in (command, "build.sh"):
        steps.append((float(m.group(2)), m.group(3), m.group(4)))
        if m.group(4).startswith("ctest "):
            ctest_runs.append((m.group(4), []))
# The ctest runs' result lines, in the order of the runs ("1/1112 Test #1: name ... 0.12 sec").
run = -1
for line in open(log, errors="replace"):
    line = line.rstrip("\n")
    if re.match(r"^\s*1/\d+ Test\s+#\d+:", line):
        run += 1
    r = re.match(r"^\s*\d+/\d+ Test\s+#\d+: (\S+) .*?([\d.]+) sec\b", line)
    if r and 0 <= run < len(ctest_runs):
        ctest_runs[run][1].append((r.group(1), float(r.group(2))))
rows = []
for i, (t, script, step) in enumerate(steps):
    following = steps[i + 1][0] if i + 1 < len(steps) else end
    if following - t >= 0.5:
        rows.append((f"{script}: {step}", following - t))
print(f"./{command} of {commit}, cores {cores}, no compiler cache; load average {load0} before, {load1} after")
print(f"exit status {status}\n")
print(f"| {'step':<74} | {'seconds':>7} |")
print(f"|{'-' * 76}|{'-' * 9}|")
for what, s in rows:
    print(f"| {what[:74]:<74} | {s:>7.1f} |")
print(f"| {'whole ./' + command + (' (until the program started)' if command == 'run' else ''):<74} | {end - start:>7.1f} |")
try:
    # `times`: the shell's own line, then its children's user and system time ("1m2.345s 0m6.789s").
    children = open(cpu_file).read().splitlines()[1].split()
    cpu = sum(int(m) * 60 + float(s) for m, s in (re.match(r"(\d+)m([\d.]+)s", t).groups() for t in children))
    print(f"| {'processor time of the whole ./' + command + ' (user + system)':<74} | {cpu:>7.1f} |")
except (OSError, IndexError, AttributeError):
    pass
if command == "run":
    # The steps of the build: its compiles (an object, or a batch of files) and links.
    text = open(log, errors="replace").read()
    print(f"\nbuild steps: {len(re.findall(r'Building CXX object', text))} compiles, "
          f"{len(re.findall(r'Linking CXX', text))} links")
for ctest_command, tests in ctest_runs:
    if not tests:
        continue
    total = sum(s for _, s in tests)
    print(f"\n{ctest_command}: {len(tests)} tests, sum of test times {total:.1f} s")
    groups = {}
    for name, s in tests:
        key = "fuzz_*" if name.startswith("fuzz_") else name.split(".")[0].split("/")[0]
        groups[key] = groups.get(key, 0.0) + s
    print("  largest sums by suite: " + ", ".join(f"{k} {v:.0f} s" for k, v in
                                                 sorted(groups.items(), key=lambda kv: -kv[1])[:12]))
    print("  slowest tests: " + ", ".join(f"{n} {s:.1f} s" for n, s in
                                         sorted(tests, key=lambda ns: -ns[1])[:12]))
EOF
if [ "$keep" = 1 ]; then
  echo "kept: $work (test.log: the output; trace.log: the time-stamped steps)"
else
  rm -rf "$work"
fi
exit "$status"
