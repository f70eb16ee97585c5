#!/usr/bin/env bash
# Builds the browser version (scripts/web-build.sh) and serves it with the content server: the
# page from build/web/site, the content (cdn/) from a second server that lets the page read it.
# Prints the address to open and serves until Ctrl-C.
#   PEEKLET_WEB_HOST  address to bind (default 127.0.0.1: this machine only); 0.0.0.0 or this
#                     machine's network address lets a phone or tablet on the same network play
#   PEEKLET_WEB_PORT  port of the page (default: a free one); PEEKLET_CDN_PORT that of the content
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
PEEKLET_TARGETS="peeklet-cdn" bash scripts/build.sh release >/dev/null
bash scripts/web-build.sh
source scripts/lib/cdn.sh
host="${PEEKLET_WEB_HOST:-127.0.0.1}"
site=build/web/site
extra=()
origin_host="$host"
case "$host" in
  127.0.0.1 | localhost | ::1) ;;
  *)
    extra=(--lan --host "$host")
    # 0.0.0.0 binds every address: show the first network address of this machine
    [[ "$host" == "0.0.0.0" ]] && origin_host="$(hostname -I 2>/dev/null | awk '{print $1}')"
    ;;
esac
[[ -n "$origin_host" ]] || origin_host=127.0.0.1

PEEKLET_CDN_PORT="${PEEKLET_WEB_PORT:-0}" start_cdn "$site" build/web/page-server.log --quiet "${extra[@]}"
page_pid=$CDN_PID
page_port="${CDN_URL##*:}"
trap 'kill "$page_pid" 2>/dev/null || true' EXIT
# the page may be opened by any of this machine's names, so any origin may read the public content
allow="http://$origin_host:$page_port"
((${#extra[@]})) && allow="*"
start_cdn cdn build/web/content-server.log --allow-origin "$allow" "${extra[@]}"
content_pid=$CDN_PID
content_port="${CDN_URL##*:}"
trap 'kill "$page_pid" "$content_pid" 2>/dev/null || true' EXIT
# the page asks the content server on the host it was loaded from
cat >"$site/settings.js" <<JS
var PeekletSettings = {
  arguments: ['--content-url', location.protocol + '//' + location.hostname + ':$content_port/']
};
JS
echo
echo "Peeklet in the browser: http://$origin_host:$page_port/index.html"
echo "content server: port $content_port (logs: build/web/page-server.log, build/web/content-server.log)"
echo "Ctrl-C stops both servers."
wait "$page_pid"
