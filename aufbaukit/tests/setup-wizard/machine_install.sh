#!/bin/sh
# Runs the machine-installation test as root in a private mount namespace whose
# /opt, /usr/local/share and /etc/xdg are empty scratch file systems, so the
# machine's own folders stay untouched. The probe, when given, is the program
# that works in the installation as its users (it makes and removes them).
#
#   machine_install.sh <test program> [<probe program>]
#
# Exit 77 (skipped) when not run as root or when no mount namespace can be made.
[ "$(id -u)" = 0 ] || { echo "Nicht als root gestartet: übersprungen"; exit 77; }
unshare -m --propagation private true 2> /dev/null || { echo "Kein eigener Mount-Namensraum: übersprungen"; exit 77; }
[ -z "${2:-}" ] || export MACHINE_USER_PROBE="$2"
exec unshare -m --propagation private sh -c '
  for d in /opt /usr/local/share /etc/xdg; do
    mount -t tmpfs -o mode=0755 scratch "$d" || exit 1
  done
  AUFBAUKIT_SCRATCH_ROOT=1 exec "$0" --gtest_filter="SuiteInstall.AMachineInstallationServesEveryUser"' "$1"
