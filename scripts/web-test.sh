#!/usr/bin/env bash
# Builds the browser version and plays it in headless Chromium (tests/web/play.mjs): installs the
# pinned playwright-core (tests/web/package.json) under build/web-test once, serves the page and the
# content with peeklet-cdn on free loopback ports, and writes each step's screenshot to
# build/web-test/shots. Exits non-zero on any failure. Extra arguments name the shapes to play
# (phone, tablet; default both). Then the HTTP client's failures in the browser (tests/web/http.mjs),
# the languages' voice packages (tests/web/voices.mjs), and the automation suite's level and road
# tests (tests/app) against the node build of the game.
# `bench` instead measures load, bytes, frame rate and memory
# (tests/web/bench.mjs, figures in bench/README.md).
set -euo pipefail
cd "$(dirname "$0")/.."
test_dir=build/web-test
if ! command -v chromium >/dev/null; then
  echo "web tests: chromium is missing (apt-get install chromium)"
  exit 1
fi
PEEKLET_TARGETS="peeklet-cdn test_app" bash scripts/build.sh release >/dev/null
# the node build only for the tests, not for the benchmark
if [[ "${1:-}" == "bench" ]]; then bash scripts/web-build.sh; else bash scripts/web-build.sh node; fi
mkdir -p "$test_dir"
if ! cmp -s tests/web/package-lock.json "$test_dir/package-lock.json" ||
   [[ ! -d "$test_dir/node_modules/playwright-core" ]]; then
  cp tests/web/package.json tests/web/package-lock.json "$test_dir/"
  (cd "$test_dir" && npm ci --no-audit --no-fund --loglevel=error)
fi
export PEEKLET_WEB_MODULES="$PWD/$test_dir/node_modules"

source scripts/lib/cdn.sh
site=build/web/site
PEEKLET_CDN_PORT=0 start_cdn "$site" "$test_dir/page-server.log" --quiet
page_pid=$CDN_PID page_url=$CDN_URL
trap 'kill "$page_pid" 2>/dev/null || true' EXIT
PEEKLET_CDN_PORT=0 start_cdn cdn "$test_dir/content-server.log" --allow-origin "$page_url"
content_pid=$CDN_PID content_port="${CDN_URL##*:}"
trap 'kill "$page_pid" "$content_pid" 2>/dev/null || true' EXIT
# this run's content server; the file is put back to the build's own afterwards
cat >"$site/settings.js" <<JS
var PeekletSettings = { arguments: ['--content-url', 'http://127.0.0.1:$content_port/'] };
JS
# the level tests (levels won by tapping the objects' points) and the road tests (main menu, pack,
# card, level, end screen, Next); the others want a content server, which node cannot reach
node_tests="LevelEndToEndTest.*:GameCommandsTest.EveryBuiltInLevelIsWonFromTheObjectsList"
node_tests+=":MenuEndToEndTest.*:StickerBookEndToEndTest.ThreeLevelsWonAreThreeStickersAfterARestart"
start=$SECONDS
status=0
if [[ "${1:-}" == "bench" ]]; then
  echo "=== web benchmark (headless Chromium, $page_url)"
  node tests/web/bench.mjs "$page_url/index.html" "$site" || status=1
else
  echo "=== web tests (headless Chromium, $page_url)"
  node tests/web/play.mjs "$page_url/index.html" "$test_dir/shots" "$@" || status=1
  echo "=== web HTTP failures"
  node tests/web/http.mjs "$page_url/index.html" "$PWD/build/release/peeklet-cdn" "$PWD/cdn" || status=1
  echo "=== the languages' voices"
  node tests/web/voices.mjs "$page_url/index.html" || status=1
  echo "=== automation tests against the node build"
  # the desktop's end-to-end tests, each game they start being build/web/peeklet-node.js (the
  # games' logs in build/web-test/node-games.log)
  game="node --no-experimental-fetch $PWD/build/web/peeklet-node.js"
  (cd build/release && PEEKLET_GAME_COMMAND="$game" ./tests/test_app --gtest_brief=1 \
    --gtest_filter="$node_tests" 2>"../../$test_dir/node-games.log") || status=1
fi
echo "=== web tests: $((SECONDS - start)) s"
exit $status
