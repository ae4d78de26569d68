# Sourced by the scripts that start a throwaway database (test.sh, bench.sh),
# with `run_name` saying what runs ("the tests"). The database wants
# 127.0.0.1:17002, the port of the shop's own local database. As root the
# calling script starts again inside a private network namespace, so it never
# collides with a running shop database or another such run; otherwise the port
# must be free.
if [ -z "${NZT_TEST_NETNS:-}" ]; then
  "$root/scripts/install-deps.sh"
  if [ "$(id -u)" -eq 0 ] && unshare -n true 2>/dev/null; then
    exec env NZT_TEST_NETNS=1 unshare -n bash -c 'ip link set lo up && exec bash "$0" "$@"' "$0" "$@"
  fi
  if (exec 3<>/dev/tcp/127.0.0.1/17002) 2>/dev/null; then
    echo "127.0.0.1:17002 is taken (a local shop database?). Run $run_name as root, which gives"
    echo "them a private network of their own, or stop that database first."
    exit 1
  fi
fi
