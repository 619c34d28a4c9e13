#!/usr/bin/env bash
# The leftover check of .ci/run: it names a process still running with its token, and neither a
# process without the mark nor one that has ended but is not yet reaped (a zombie).
set -euo pipefail
check="$1"
token="parsiva-self-test-$(cat /proc/sys/kernel/random/uuid)"
pidfile=$(mktemp)

# An unmarked process, and a marked child of it that it never reaps.
env -u PARSIVA_TEST_RUN sh -c 'PARSIVA_TEST_RUN="$0" sleep 300 & echo $! >"$1"; exec sleep 300' \
    "$token" "$pidfile" &
unmarked=$!
trap 'kill "$unmarked" ${marked:+"$marked"} 2>/dev/null || true; rm -f "$pidfile"' EXIT
until [ -s "$pidfile" ]; do sleep 0.05; done
marked=$(cat "$pidfile")
# The environment to look at is the one sleep started with, not that of the shell forking it.
for pid in "$marked" "$unmarked"; do
    until [ "$(cat "/proc/$pid/comm")" = sleep ]; do sleep 0.05; done
done

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
found=$("$check" "$token")
[ "$found" = "$marked sleep" ] || fail "expected only '$marked sleep', the check named: '$found'"

# Ended but not reaped: nothing of it runs any more.
kill "$marked"
until [ "$(awk '{ print $3 }' "/proc/$marked/stat")" = Z ]; do sleep 0.05; done
found=$("$check" "$token")
[ -z "$found" ] || fail "a zombie was named: '$found'"
echo "the check names the marked process alone"
