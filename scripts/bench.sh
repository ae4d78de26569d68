#!/usr/bin/env bash
# The benchmark: installs, builds, starts a throwaway database, seeds it with a
# shop of 10,000 members and 200,000 records, measures the main window's
# operations against their baselines and writes the table to
# docs/performance.md (or the file given in NZT_BENCH_REPORT).
# NZT_BENCH_RUNS sets the runs per operation (default 9). With NZT_BENCH_PERF=1
# the run is recorded by perf into build/bench.perf.data for a look at where
# the time goes (perf report -i build/bench.perf.data).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${NZT_BUILD_DIR:-$root/build}

# A private network when run as root (see the sourced script).
run_name="the benchmark"
# shellcheck source=private-network.sh
source "$root/scripts/private-network.sh"
"$root/scripts/install-deps.sh"
perf=()
if [ -n "${NZT_BENCH_PERF:-}" ]; then
  if ! command -v perf >/dev/null; then
    SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq linux-perf >/dev/null
  fi
  perf=(perf record -g -o "$build/bench.perf.data" --)
fi
"$root/scripts/build.sh" nzt_bench

# shellcheck source=throwaway-db.sh
source "$root/scripts/throwaway-db.sh"

mkdir -p "$root/docs"
export NZT_BENCH_DB_HOST=127.0.0.1 NZT_BENCH_DB_PASSWORD="$password" QT_QPA_PLATFORM=offscreen
"${perf[@]}" "$build/bench/nzt_bench" --runs "${NZT_BENCH_RUNS:-9}" \
  --report "${NZT_BENCH_REPORT:-$root/docs/performance.md}"
