# SPDX-License-Identifier: GPL-3.0-or-later
# Counting checks in the test scripts. Sourced after common.sh.
passed=0
failed=0
reported=""

# check WHAT COMMAND...: runs the command and counts it as one check. It
# always returns 0, so that one failure does not end the run under set -e.
check() {
  local what=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    echo "FAIL: $what"
    failed=$((failed + 1))
  fi
}

# report NAME: the closing line, and the exit status.
report() {
  reported=1
  echo "$1: $passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}

# report_if_ended_early NAME: for the exit trap. A command outside a check
# that fails ends the run under set -e; the run still says so, and closes
# with its counts.
report_if_ended_early() {
  local status=$?
  if [ -z "$reported" ]; then
    echo "FAIL: the run ended early (exit status $status)"
    failed=$((failed + 1))
    report "$1" || true
  fi
}
