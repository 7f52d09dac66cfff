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

deb=$(tools/package.sh | tail -n 1)
[[ -f "$deb" ]] || fail "no package was built"
tools/install-packages.sh lintian
lintian --fail-on error,warning --pedantic "$deb" || fail "lintian reports errors or warnings"

unpacked=$(mktemp -d)
runtime=$(mktemp -d)
trap 'if [[ -n "${course:-}" ]]; then kill "$course" 2>/dev/null || true; fi; rm -rf "$unpacked" "$runtime"' EXIT
dpkg-deb -x "$deb" "$unpacked"
declared=$(dpkg-deb -f "$deb" Installed-Size)
actual=$(du -sk --apparent-size "$unpacked" | cut -f1)
((declared * 10 >= actual * 9 && declared * 10 <= actual * 11)) ||
    fail "Installed-Size is $declared KiB for a tree of $actual KiB"

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb" >/dev/null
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
