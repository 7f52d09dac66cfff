#!/usr/bin/env bash
# Installs the built course into a fresh prefix and checks that a teacher's installation works:
# every file in its place, the desktop entry and the software-centre description valid, and the
# installed course starting from there.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
runtime=$(mktemp -d)
trap '[[ -n "${course:-}" ]] && kill "$course" 2>/dev/null; rm -rf "$prefix" "$runtime"' EXIT
fail() { echo "install tree: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
course_dir=$(dirname "$(readlink -f "$prefix/bin/tavrolin")")
[[ -x "$course_dir/tavrolin" ]] || fail "no executable behind bin/tavrolin"
[[ "$course_dir" == "$prefix"/* ]] || fail "bin/tavrolin points outside the prefix"
for file in share/applications/ru.tavrolin.Corrosion.desktop share/metainfo/ru.tavrolin.Corrosion.metainfo.xml \
            share/metainfo/ru.tavrolin.Journal.metainfo.xml \
            share/icons/hicolor/48x48/apps/ru.tavrolin.Corrosion.png \
            share/icons/hicolor/128x128/apps/ru.tavrolin.Corrosion.png \
            share/icons/hicolor/256x256/apps/ru.tavrolin.Corrosion.png \
            bin/tavrolin-journal bin/tavrolin-journal-admin share/doc/tavrolin/journal-server.md share/applications/ru.tavrolin.Journal.desktop \
            share/man/man1/tavrolin.1 share/man/ru/man1/tavrolin.1 \
            share/man/man1/tavrolin-journal.1 share/man/ru/man1/tavrolin-journal.1 \
            share/man/man1/tavrolin-journal-admin.1 share/man/ru/man1/tavrolin-journal-admin.1; do
    [[ -s "$prefix/$file" ]] || fail "missing $file"
done
# Whatever the course finds beside itself in the build folder, it finds beside itself installed.
for beside in Фильмы тренажер; do
    if [[ -e "$build/$beside" ]]; then
        (cd "$build/$beside" && find . -type f) | sort >"$runtime/built"
        (cd "$course_dir/$beside" 2>/dev/null && find . -type f) | sort >"$runtime/installed" || true
        diff -q "$runtime/built" "$runtime/installed" >/dev/null || fail "$beside is not installed beside the course"
    fi
done
desktop-file-validate "$prefix/share/applications/ru.tavrolin.Corrosion.desktop"
desktop-file-validate "$prefix/share/applications/ru.tavrolin.Journal.desktop"
for program in Corrosion Journal; do
    appstreamcli validate --no-net --explain "$prefix/share/metainfo/ru.tavrolin.$program.metainfo.xml" \
        >"$runtime/appstream" 2>&1 || { cat "$runtime/appstream"; fail "the metainfo of $program does not validate"; }
done

# The installed course starts, through its link, from another folder.
chmod 700 "$runtime"
(cd / && XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen exec "$prefix/bin/tavrolin") &
course=$!
# Its socket is named after the user and the display.
course_socket() { compgen -G "$runtime/tavrolin-course-*[!k]" >/dev/null; }
for _ in $(seq 100); do
    course_socket && break
    kill -0 "$course" 2>/dev/null || fail "the installed course ended at start-up"
    sleep 0.1
done
course_socket || fail "the installed course did not start"
kill -0 "$course" || fail "the installed course ended at start-up"
echo "install tree: 1 passed, 0 failed"
