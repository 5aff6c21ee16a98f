#!/usr/bin/env bash
# Builds the whole test suite with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan)
# and runs it. Every finding is fatal: the test that meets it fails. CI runs this after ./test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build-asan RelWithDebInfo -DZANDAVO_SANITIZE=ON -DZANDAVO_BUILD_BENCH=OFF
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1
ASAN_OPTIONS+=:check_initialization_order=1:strict_init_order=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cd build-asan
echo "Test suite under AddressSanitizer and UndefinedBehaviorSanitizer:"
ctest --output-on-failure --timeout 600 -j "$(nproc)"
