#!/usr/bin/env bash
# Runs a command beside a Secret Service of its own: a private D-Bus session
# bus with gnome-keyring's secrets component on it, its keyrings in a fresh
# folder that is removed afterwards. No desktop keyring is ever touched.
#   tests/account/with_keyring.sh build/x/zovrek_tests --gtest_filter='AccountKeyring*'
set -euo pipefail
if [[ -z "${ZT_KEYRING_SESSION:-}" ]]; then
  for tool in dbus-run-session gnome-keyring-daemon; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
  done
  export ZT_KEYRING_SESSION=1
  exec dbus-run-session -- "$0" "$@"
fi
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/data" "$home/config" "$home/run"
chmod 700 "$home/run"
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
# A login keyring made and unlocked with a throwaway password; the daemon
# leaves with the session bus.
printf 'zovrek-test' | gnome-keyring-daemon --unlock --components=secrets >/dev/null
export ZT_KEYRING_TEST=1
"$@"
