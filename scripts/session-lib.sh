# Shell helpers of the headless desktop scripts (wayland-session.sh, kwin-session.sh), sourced by
# them. Before sourcing set SESSION_TAG (the name messages start with) and SESSION_LOGS (the
# /tmp prefix of the session's scratch folder, whose logs a failure message may name); the
# folder itself is $DIR.

# Prints the message (and the tail of the log named in it, which goes away with the folder).
session_die() {
  echo "$SESSION_TAG: $1" >&2
  local log
  log=$(grep -o "$SESSION_LOGS"'[^ )]*\.log' <<<"$1" || true)
  [ -n "$log" ] && [ -f "$log" ] && tail -n 20 "$log" | sed 's/^/  /' >&2
  exit 1
}

# Waits up to $1 tenths of a second for the command after it to succeed.
session_wait() {
  local tenths=$1; shift
  for ((i = 0; i < tenths; i++)); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}

session_has_name() {
  gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
    -m org.freedesktop.DBus.NameHasOwner "$1" 2>/dev/null | grep -q true
}

# True while pid $1 runs (a zombie does not count) as the program named $2, if given. Stopped
# daemons are children of init after `start` has exited, and wait there as zombies for a while.
session_alive() {
  local stat comm
  stat=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null) || return 1
  [ -n "$stat" ] && [ "${stat%% *}" != Z ] || return 1
  [ -z "${2:-}" ] && return 0
  comm=$(cat "/proc/$1/comm" 2>/dev/null) || return 1
  [ "$comm" = "${2:0:15}" ]
}

# Stops the pids listed in DIR/pids, newest first: TERM, then KILL after 3 s.
session_stop() {
  local dir=$1
  [ -d "$dir" ] || return 0
  if [ -f "$dir/pids" ]; then
    local pids
    mapfile -t pids < <(tac "$dir/pids")
    for entry in "${pids[@]}"; do
      local pid=${entry%% *} name=${entry#* }
      session_alive "$pid" "$name" || continue
      kill -TERM "$pid" 2>/dev/null || true
      for _ in $(seq 60); do session_alive "$pid" || break; sleep 0.05; done
      session_alive "$pid" && kill -KILL "$pid" 2>/dev/null || true
    done
  fi
  rm -rf "$dir"
}

session_record() { echo "$1 $2" >>"$DIR/pids"; }

session_now() { date +%s.%N; }
session_since() { awk -v a="$1" -v b="$(session_now)" 'BEGIN { printf "%.2f", b - a }'; }

# The session's private bus in $DIR, exported as DBUS_SESSION_BUS_ADDRESS: no service folders, so
# nothing installed is activated on it.
session_start_bus() {
  cat >"$DIR/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:dir=$DIR</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
  <limit name="reply_timeout">300000</limit>
</busconfig>
EOF
  dbus-daemon --config-file="$DIR/bus.conf" --nofork --print-address=3 3>"$DIR/bus.addr" \
    >"$DIR/bus.log" 2>&1 </dev/null &
  session_record $! dbus-daemon
  session_wait 50 test -s "$DIR/bus.addr" || session_die "dbus-daemon did not start"
  export DBUS_SESSION_BUS_ADDRESS
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$DIR/bus.addr")
}
