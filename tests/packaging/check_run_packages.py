#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What `make run` installs and builds, against what `make test` does.

    check_run_packages.py SOURCE_DIR WORK_DIR

The packages: apt is asked what the Makefile's list for `make run`, and its
list for everything, would install on a machine with no package at all (an
empty dpkg status, so the count is the same whatever this machine holds).
The lean one must pull in none of what only the tests need (desktops,
display servers, Wine, NSIS, LibreOffice, Orca, sound servers) and stay
under LIMIT packages.

The build: `make run` configures a new tree without the tests and builds
the program's target alone, and that target, even in a tree with the tests,
compiles no source of the tests or benchmarks (Ninja lists its commands).

Prints the counts and the installed sizes. Exits 77 (skipped) where apt has
no package lists to ask."""

import re
import subprocess
import sys
from pathlib import Path

LIMIT = 420
TEST_ONLY = {
    "xvfb", "xserver-xorg-core", "xwayland", "weston", "openbox", "icewm",
    "gnome-shell", "kwin-wayland", "kwin-x11", "plasma-desktop", "plasma-workspace",
    "wine", "wine64", "nsis", "g++-mingw-w64-x86-64-posix",
    "libreoffice-calc-nogui", "libreoffice-core-nogui", "orca", "speech-dispatcher",
    "pulseaudio", "pipewire", "wireplumber", "lintian", "imagemagick", "xdotool",
}


def make_list(source, target):
    out = subprocess.run(["make", "-s", "-C", source, target], check=True, capture_output=True, text=True)
    return out.stdout.split()


def would_install(packages, empty_status):
    out = subprocess.run(["apt-get", "-s", "-o", "Dir::State::Status=%s" % empty_status,
                          "install", "--no-install-recommends", *packages],
                         capture_output=True, text=True)
    if out.returncode != 0:
        sys.exit("apt-get cannot resolve the list:\n" + out.stdout[-2000:] + out.stderr[-2000:])
    return [m.group(1) for m in re.finditer(r"^Inst (\S+)", out.stdout, re.M)]


def installed_mib(packages):
    out = subprocess.run(["apt-cache", "show", "--no-all-versions", *packages], capture_output=True, text=True)
    kib = sum(int(m.group(1)) for m in re.finditer(r"^Installed-Size: (\d+)", out.stdout, re.M))
    return kib / 1024


def main():
    source, work = Path(sys.argv[1]), Path(sys.argv[2])
    work.mkdir(parents=True, exist_ok=True)
    policy = subprocess.run(["apt-cache", "policy", "cmake"], capture_output=True, text=True).stdout
    if "Candidate: (none)" in policy or "Candidate:" not in policy:
        print("SKIP: apt has no package lists here (apt-get update has not run)")
        return 77

    empty = work / "empty-dpkg-status"
    empty.write_text("")
    run = would_install(make_list(source, "print-run-packages"), empty)
    everything = would_install(make_list(source, "print-packages"), empty)
    print("make run:  %d packages, %.0f MiB installed" % (len(run), installed_mib(run)))
    print("make test: %d packages, %.0f MiB installed" % (len(everything), installed_mib(everything)))
    faults = []
    pulled = sorted(TEST_ONLY & set(run))
    if pulled:
        faults.append("make run installs what only the tests need: " + " ".join(pulled))
    if len(run) > LIMIT:
        faults.append("make run installs %d packages, more than %d" % (len(run), LIMIT))
    missing = sorted(set(run) - set(everything))
    if missing:
        faults.append("make test does not install what make run does: " + " ".join(missing))

    # The program's build, as make run begins it in a new tree.
    tree = work / "program-build"
    dry = subprocess.run(["make", "-n", "-C", str(source), "program", "BUILD_DIR=%s" % tree],
                         capture_output=True, text=True).stdout
    configure = [line for line in dry.splitlines() if "cmake -S" in line]
    if not configure or "-DBUILD_TESTING=OFF" not in configure[0]:
        faults.append("make run does not configure a new tree without the tests: %r" % configure)
    build = [line for line in dry.splitlines() if "cmake --build" in line]
    if not build or "--target welmora" not in build[0]:
        faults.append("make run does not build the program's target alone: %r" % build)
    # Every command that building the program's target runs, from nothing,
    # in a tree where the tests are there to be built too (Ninja lists them
    # without running any).
    probe = work / "probe-build"
    subprocess.run(["cmake", "-G", "Ninja", "-S", str(source), "-B", str(probe), "-DBUILD_TESTING=ON"],
                   check=True, capture_output=True)
    commands = subprocess.run(["ninja", "-C", str(probe), "-t", "commands", "welmora"],
                              check=True, capture_output=True, text=True).stdout
    compiled = re.findall(r" -c (\S+\.cpp)", commands)
    print("the program's target compiles %d sources" % len(compiled))
    if len(compiled) < 20:
        faults.append("the program's target compiles only %d sources: %r" % (len(compiled), compiled[:5]))
    # The tests' and benchmarks' own sources, and what is generated for
    # their targets (the probe tree itself may stand below tests/).
    own = (str(source.resolve() / "tests") + "/", str(source.resolve() / "bench") + "/")
    strays = [c for c in compiled
              if c.startswith(own) or re.search(r"/(tst_|bench_|welmora_testsupport|journalprobe|keepprobe)", c)]
    if strays:
        faults.append("the program's target compiles tests or benchmarks: " + " ".join(strays[:10]))

    for fault in faults:
        print("FAULT:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
