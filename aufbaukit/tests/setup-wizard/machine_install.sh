#!/bin/sh
# Runs the machine-installation test as root in a private mount namespace whose
# /opt, /usr/local/share and /etc/xdg are empty scratch file systems, so the
# machine's own folders stay untouched. MACHINE_USER_PROBE and
# MACHINE_BANK_PROBE, when set, name the programs that work in the installation
# as its users (the test makes and removes them): the program's own work and
# the banking library's account manager.
#
#   machine_install.sh <test program>
#
# Exit 77 (skipped) when not run as root or when no mount namespace can be made.
[ "$(id -u)" = 0 ] || { echo "Nicht als root gestartet: übersprungen"; exit 77; }
unshare -m --propagation private true 2> /dev/null || { echo "Kein eigener Mount-Namensraum: übersprungen"; exit 77; }
exec unshare -m --propagation private sh -c '
  for d in /opt /usr/local/share /etc/xdg; do
    mount -t tmpfs -o mode=0755 scratch "$d" || exit 1
  done
  AUFBAUKIT_SCRATCH_ROOT=1 exec "$0" --gtest_filter="SuiteInstall.AMachineInstallationServesEveryUser"' "$1"
