#!/usr/bin/env bash
# Starts the sample backend on a free port, plays a script (against_backend.gms,
# in_house_pages.gms) against it over HTTPS with the backend's certificate, and stops the backend.
# Further arguments go to the game.
set -euo pipefail
game=$1 backend=$2 script=$3 work=$4
shift 4
mkdir -p "$work"
out="$work/backend.out"
"$backend" --state "$work/state" > "$out" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  grep -q 'serving' "$out" 2>/dev/null && break
  sleep 0.1
done
url=$(sed -n 's/^sample-backend: serving \([^ ]*\).*/\1/p' "$out")
ca=$(sed -n 's/.*(CA file \(.*\))$/\1/p' "$out")
[ -n "$url" ] || { echo "the sample backend did not start" >&2; exit 1; }
"$game" --headless --script "$script" --seed 1 --keep-log --prefs "$work/prefs.json" --fresh-prefs \
  --set "mediation.host=$url" --set "pages.host=$url" --set "http.caFile=$ca" \
  --set "app.privacyUrl=${url}qorv/htmls/ghostmaze_privacy.html" "$@"
