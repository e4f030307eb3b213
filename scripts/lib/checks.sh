# SPDX-License-Identifier: GPL-3.0-or-later
# Counting checks in the test scripts. Sourced after common.sh.
passed=0
failed=0

# check WHAT COMMAND...: runs the command and counts it as one check.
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
  echo "$1: $passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}
