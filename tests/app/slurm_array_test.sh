#!/usr/bin/env bash
# The Slurm job array of docs/cluster.md, run as the page gives it on a private Slurm of this
# machine: munged, slurmctld and slurmd started as this test's own processes, everything they
# use (configuration, key, sockets, ports, state) in a temporary folder, and stopped at the end.
# Part 2's task fails (a folder stands where its file goes), and the join waits for ever; the
# recovery of the page (cancel the join, compute part 2 again alone, join) must then give the
# whole batch's records, byte for byte.
# Usage: slurm_array_test.sh ARCOLUX_PROGRAM DOCS_CLUSTER_MD. Status 77: skipped (no Slurm or
# MUNGE installed, or not root).
set -euo pipefail
program=$(realpath "$1")
page=$(realpath "$2")

for tool in munged slurmctld slurmd sbatch squeue sinfo; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
[ "$(id -u)" -eq 0 ] || { echo "skipped: the private Slurm runs its daemons as root"; exit 77; }

work=$(mktemp -d)
# The daemons run in the foreground as this script's children, so that it ends them and
# waits for them by their own ids.
daemons=()
cleanup() {
  for ((i = ${#daemons[@]} - 1; i >= 0; i--)); do
    kill "${daemons[i]}" 2>/dev/null || true
    wait "${daemons[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Ports nobody listens on now.
read -r ctld_port slurmd_port < <(python3 -c '
import socket
s = [socket.socket() for _ in range(2)]
for x in s: x.bind(("127.0.0.1", 0))
print(*[x.getsockname()[1] for x in s])')
host=$(hostname -s)
mkdir -p "$work"/{munge,state,spool,log,job}
chmod 700 "$work"/munge
head -c 1024 /dev/urandom > "$work"/munge/munge.key
chmod 400 "$work"/munge/munge.key
munged --foreground --force --key-file="$work"/munge/munge.key --socket="$work"/munge/munge.sock \
  --pid-file="$work"/munge/munged.pid --log-file="$work"/log/munged.log --seed-file="$work"/munge/seed > "$work"/log/munged.out 2>&1 &
daemons+=($!)
for _ in $(seq 300); do
  [ -S "$work"/munge/munge.sock ] && break
  sleep 0.1
done

# The page's array asks 4 CPUs a task: a node of fewer would leave its tasks pending for ever (on a
# two-core machine, say), so the node offers at least 4, the configuration standing over what
# slurmd finds (config_overrides). The jobs are small; they share the cores there are.
cpus=$(nproc)
[ "$cpus" -ge 4 ] || cpus=4
# The array asks memory too: the node offers what the machine has.
memory=$(awk '/^MemTotal:/ {print int($2 / 1024)}' /proc/meminfo)
cat > "$work"/slurm.conf <<CONF
ClusterName=arcoluxtest
SlurmctldHost=$host(127.0.0.1)
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
AuthInfo=socket=$work/munge/munge.sock
CredType=cred/munge
SlurmctldPort=$ctld_port
SlurmdPort=$slurmd_port
StateSaveLocation=$work/state
SlurmdSpoolDir=$work/spool
SlurmctldPidFile=$work/slurmctld.pid
SlurmdPidFile=$work/slurmd.pid
SlurmctldLogFile=$work/log/slurmctld.log
SlurmdLogFile=$work/log/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SwitchType=switch/none
MpiDefault=none
SlurmdParameters=config_overrides
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
SchedulerType=sched/builtin
ReturnToService=2
JobCompType=jobcomp/none
AccountingStorageType=accounting_storage/none
JobAcctGatherType=jobacct_gather/none
NodeName=$host NodeAddr=127.0.0.1 CPUs=$cpus RealMemory=$memory State=UNKNOWN
PartitionName=test Nodes=ALL Default=YES MaxTime=INFINITE State=UP
CONF
export SLURM_CONF="$work"/slurm.conf
slurmctld -D -c -f "$SLURM_CONF" > "$work"/log/slurmctld.out 2>&1 &
daemons+=($!)
slurmd -D -f "$SLURM_CONF" > "$work"/log/slurmd.out 2>&1 &
daemons+=($!)

# The node is ready when sinfo shows it idle (two minutes at most).
for _ in $(seq 600); do
  sinfo -h -o %t 2>/dev/null | grep -qx idle && break
  sleep 0.2
done
sinfo -h -o %t | grep -qx idle || { echo "the private Slurm did not start"; tail "$work"/log/*.log; exit 1; }

# The batch of the page, ten radii; the jobs see what this shell exports, as sbatch passes it.
cd "$work"/job
printf 'Arcolux 4200 batch file\r\nMie\r\nIntensity v. scattering angle\r\nWavelength, 0.65\r\nStep, Radius, 1, 10, 1\r\nrun\r\nStop\r\n' > radii.min
mkdir bin
ln -s "$program" bin/arcolux
export PATH="$PWD/bin:$PATH" SOURCE_DATE_EPOCH=946684800 N=3
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# The blocks of the page that follow their markers.
block() { awk -v mark="<!-- $1 -->" '$0 == mark {on = 1; next} on && /^```sh/ {inside = 1; next} inside && /^```/ {exit} inside {print}' "$page"; }
block array.sh > array.sh
block submit > submit.sh
block recover > recover.sh
[ -s array.sh ] && [ -s submit.sh ] && [ -s recover.sh ] || { echo "the blocks of $page were not found"; exit 1; }

# Until job $1 has left the queue (five minutes at most).
gone() {
  for _ in $(seq 1500); do
    [ -z "$(squeue -h -j "$1" 2>/dev/null)" ] && return 0
    sleep 0.2
  done
  echo "job $1 did not end"; squeue; return 1
}

# Part 2 cannot put its records in place: a folder that holds a file stands there.
mkdir -p results/radii-part2of3.mut/in-the-way
join_job=$(sh submit.sh | tail -n 1)
# The join waits for ever once part 2 has failed (five minutes at most).
reason=
for _ in $(seq 1500); do
  reason=$(squeue -h -j "$join_job" -o %r 2>/dev/null || true)
  [ "$reason" = DependencyNeverSatisfied ] && break
  sleep 0.2
done
[ "$reason" = DependencyNeverSatisfied ] || { echo "the join waits for '$reason', not for a part that failed"; squeue; cat results/*.log; exit 1; }
grep -q "radii-part2of3.mut" results/part-2.log || { echo "part 2's log does not say why it failed"; cat results/part-2.log; exit 1; }
[ -f results/radii-part1of3.mut ] && [ -f results/radii-part3of3.mut ] || { echo "parts 1 and 3 were not written"; ls -a results; exit 1; }
[ ! -e radii.mut ] || { echo "a join ran without part 2"; exit 1; }

# The cause mended, the page's recovery in the shell of its submit block.
rm -rf results/radii-part2of3.mut
join_again=$(join=$join_job K=2 sh recover.sh | tail -n 1)
gone "$join_again"
[ -z "$(squeue -h -j "$join_job" 2>/dev/null)" ] || { echo "the first join was not cancelled"; squeue; exit 1; }

arcolux --batch radii.min --output "$work" --quiet > /dev/null 2>&1
parts=$(ls results | grep -c -- '-part[0-9]*of3\.mut$' || true)
[ "$parts" -eq 3 ] || { echo "the array wrote $parts part files, not 3"; ls results; exit 1; }
if cmp radii.mut "$work"/radii.mut; then
  echo "part 2 failed, was computed again alone, and the joined parts are the whole batch's records"
  exit 0
fi
echo "the joined parts differ from the whole batch's records"
ls results; cat results/*.log || true
exit 1
