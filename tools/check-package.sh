#!/usr/bin/env bash
# Builds the package as the README says and checks it as a school's administrator would rely on it:
# lintian finds no error and no warning, Installed-Size tells the truth, it installs with apt-get,
# the installed trainer passes its self-test and the installed course starts. Run as root (it
# installs and purges the package); used by CI.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
fail() { echo "package check: $*" >&2; exit 1; }
[[ $(id -u) -eq 0 ]] || fail "run as root: it installs the package"

unpacked=$(mktemp -d)
runtime=$(mktemp -d)
trap 'if [[ -n "${course:-}" ]]; then kill "$course" 2>/dev/null || true; fi; rm -rf "$unpacked" "$runtime"' EXIT
# The build as the README gives it: its progress is shown, and Debian's tools warn of nothing.
deb=$({ tools/package.sh 2>&1 1>&3 3>&- | tee "$runtime/package.err" >&2; } 3>&1 | tail -n 1)
[[ -f "$deb" ]] || fail "no package was built"
grep -q '^package: compiled' "$runtime/package.err" || fail "the build showed no progress"
! grep -i 'warning' "$runtime/package.err" || fail "the build warns"
tools/install-packages.sh lintian
lintian --fail-on error,warning --pedantic "$deb" || fail "lintian reports errors or warnings"

dpkg-deb -x "$deb" "$unpacked"
declared=$(dpkg-deb -f "$deb" Installed-Size)
actual=$(du -sk --apparent-size "$unpacked" | cut -f1)
((declared * 10 >= actual * 9 && declared * 10 <= actual * 11)) ||
    fail "Installed-Size is $declared KiB for a tree of $actual KiB"

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb" >/dev/null
# The English manual pages read in a shell with no locale at all: no warning, and the Russian names
# still there in Latin letters.
tools/install-packages.sh man-db
for program in tavrolin tavrolin-journal tavrolin-journal-admin; do
    env -i PATH=/usr/bin:/bin man "$program" >"$runtime/man.out" 2>"$runtime/man.err" || fail "man $program fails"
    [[ ! -s "$runtime/man.err" ]] || { cat "$runtime/man.err" >&2; fail "man $program warns without a locale"; }
done
env -i PATH=/usr/bin:/bin man tavrolin 2>/dev/null | grep -q 'trenazher/Project1' ||
    fail "the manual page loses the trainer's folder without a locale"
QT_QPA_PLATFORM=offscreen /usr/lib/tavrolin/тренажер/Project1 --self-test || fail "the installed trainer fails its self-test"
[[ -x /usr/bin/tavrolin-journal && -x /usr/bin/tavrolin-journal-admin ]] || fail "the class overview is not installed"
chmod 700 "$runtime"
(cd / && XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen exec tavrolin) &
course=$!
for _ in $(seq 100); do
    compgen -G "$runtime/tavrolin-course*" >/dev/null && break
    kill -0 "$course" 2>/dev/null || fail "the installed course ended at start-up"
    sleep 0.1
done
compgen -G "$runtime/tavrolin-course*" >/dev/null || fail "the installed course did not start"
kill "$course"
wait "$course" 2>/dev/null || true
course=
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq tavrolin >/dev/null
echo "package check: 1 passed, 0 failed"
