# Sourced by the scripts: start_cdn ROOT LOG [peeklet-cdn options...] starts peeklet-cdn
# (build/release) on ROOT on a free loopback port (or $PEEKLET_CDN_PORT), waits for it to listen
# and sets CDN_URL and CDN_PID.
start_cdn() {
  local root="$1" log="$2" port="${PEEKLET_CDN_PORT:-0}"
  shift 2
  CDN_URL="" CDN_PID=""
  ./build/release/peeklet-cdn --root "$root" --port "$port" "$@" >"$log" 2>&1 &
  CDN_PID=$!
  for _ in $(seq 100); do
    CDN_URL="$(sed -n 's|^peeklet-cdn: serving .* at \(http://[^ ]*\)/$|\1|p' "$log" | head -n 1)"
    [[ -n "$CDN_URL" ]] && return 0
    kill -0 "$CDN_PID" 2>/dev/null || break
    sleep 0.05
  done
  echo "peeklet-cdn did not start (port $port); its log:" >&2
  cat "$log" >&2
  return 1
}
