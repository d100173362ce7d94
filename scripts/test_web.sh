#!/usr/bin/env bash
# Builds the web version (libraries from the cache after the first time) and drives it in
# headless Chromium: tests/web/browser_test.mjs. Screenshots go to build/web-test/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build_web.sh
node tests/web/browser_test.mjs build/web build/web-test
