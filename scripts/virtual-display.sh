# A virtual X display for a script, and the end of what the script started
# on it when the script exits. Sourced by run-demo.sh and
# check-accessibility.sh.

# Processes to stop at exit, latest first; a script adds what it starts.
qel_started_pids=()

qel_stop_started() {
  local i
  for ((i = ${#qel_started_pids[@]} - 1; i >= 0; i--)); do
    kill "${qel_started_pids[i]}" 2>/dev/null || true
  done
}

# Starts Xvfb and exports its DISPLAY; fails when it does not come up.
qel_start_virtual_display() {
  local display_file
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
  qel_started_pids+=($!)
  trap qel_stop_started EXIT
  for _ in $(seq 1 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
  done
  if [ ! -s "$display_file" ]; then
    rm -f "$display_file"
    echo "The virtual X display did not start." >&2
    return 1
  fi
  export DISPLAY=":$(head -n 1 "$display_file")"
  rm -f "$display_file"
}
