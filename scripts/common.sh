# Shared set-up of scripts/run and scripts/test: packages, build, key-value server.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="$(nproc 2>/dev/null || echo 4)"
# The tests that run again under ThreadSanitizer: the rig-floor operations,
# whose scenarios, front-end stand-in and step share state across threads.
TSAN_TESTS='^Operation'
PACKAGES=(cmake ninja-build g++ pkg-config libhiredis-dev nlohmann-json3-dev redis-server
          redis-tools libgtest-dev libgmock-dev googletest libbenchmark-dev)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "error: need root (or sudo) to install ${missing[*]}" >&2; exit 1; }
    sudo="sudo"
  fi
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# build DIR [cmake options...]
build() {
  local dir="$1"; shift
  cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  ninja -C "$dir"
}

STARTED_REDIS=""
redis_answers() { redis-cli -h 127.0.0.1 -p 6379 ping 2>/dev/null | grep -q PONG; }

# Starts a local server on 127.0.0.1:6379 when none answers. With "keep" it
# stays up after the script (the front-end reads the document from it);
# otherwise it is stopped on exit.
ensure_redis() {
  redis_answers && return 0
  local dir; dir="$(mktemp -d)"
  redis-server --bind 127.0.0.1 --port 6379 --save '' --appendonly no --daemonize yes \
    --dir "$dir" --pidfile "$dir/redis.pid" --logfile "$dir/redis.log" >/dev/null
  for _ in $(seq 1 50); do redis_answers && break; sleep 0.1; done
  redis_answers || { echo "error: redis-server did not start" >&2; cat "$dir/redis.log" >&2; exit 1; }
  if [ "${1:-}" = keep ]; then
    echo "started redis-server on 127.0.0.1:6379 (left running; stop it with: redis-cli shutdown nosave)"
    return 0
  fi
  STARTED_REDIS="$dir"
  trap stop_redis EXIT
}

stop_redis() {
  if [ -n "$STARTED_REDIS" ]; then
    redis-cli -h 127.0.0.1 -p 6379 shutdown nosave >/dev/null 2>&1 || true
    rm -rf "$STARTED_REDIS"
    STARTED_REDIS=""
  fi
}
