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

# Like the test command: as root the run gets a private network, so its
# database never meets the shop's own on 127.0.0.1:17002.
if [ -z "${NZT_TEST_NETNS:-}" ]; then
  "$root/scripts/install-deps.sh"
  if [ "$(id -u)" -eq 0 ] && unshare -n true 2>/dev/null; then
    exec env NZT_TEST_NETNS=1 unshare -n bash -c 'ip link set lo up && exec bash "$0" "$@"' "$0" "$@"
  fi
  if (exec 3<>/dev/tcp/127.0.0.1/17002) 2>/dev/null; then
    echo "127.0.0.1:17002 is taken (a local shop database?). Run the benchmark as root, which gives"
    echo "it a private network of its own, or stop that database first."
    exit 1
  fi
fi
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
"$root/scripts/build.sh"

datadir=$(mktemp -d /tmp/nzt-benchdb.XXXXXX)
password="b$(od -An -N8 -tx1 /dev/urandom | tr -d ' \n')"
cleanup() { "$root/scripts/db-stop.sh" "$datadir"; rm -rf "$datadir"; }
trap cleanup EXIT
NZT_DB_PASSWORD=$password "$root/scripts/db-start.sh" "$datadir"

mkdir -p "$root/docs"
export NZT_BENCH_DB_HOST=127.0.0.1 NZT_BENCH_DB_PASSWORD="$password" QT_QPA_PLATFORM=offscreen
"${perf[@]}" "$build/bench/nzt_bench" --runs "${NZT_BENCH_RUNS:-9}" \
  --report "${NZT_BENCH_REPORT:-$root/docs/performance.md}"
