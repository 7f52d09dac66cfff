#!/usr/bin/env bash
# Builds the course's Debian package from this checkout with Debian's own tools and puts it in
# dist/: installs what the build needs (as root, or through sudo), then dpkg-buildpackage.
# TAVROLIN_MAINTAINER="Name <address>" names the package's maintainer.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

# The build's own needs, read from the package's control file, and the tools that build it.
mapfile -t needs < <(sed -n '/^Build-Depends:/,/^[A-Z]/p' debian/control | sed '1s/^Build-Depends://; /^[A-Z]/d' |
    tr ',' '\n' | sed 's/([^)]*)//; s/\s//g' | grep -v '^$' | sed 's/^debhelper-compat$/debhelper/')
"$top/tools/install-packages.sh" dpkg-dev debhelper file "${needs[@]}"

# The folders beside the course have Cyrillic names: every tool of the build reads them as UTF-8,
# whatever locale the caller's shell has or lacks.
export LC_ALL=C.UTF-8
# As many compile jobs as processors, unless the caller says otherwise.
# Options are separated by blanks, none before the first: dpkg warns of an empty one at every step.
[[ "${DEB_BUILD_OPTIONS:-}" == *parallel=* ]] ||
    export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$(nproc)"
version=$(dpkg-parsechangelog -S Version)
architecture=$(dpkg-architecture -q DEB_HOST_ARCH)
# The whole log goes to dist-build.log; the terminal sees each step of Debian's build, the
# compiler's progress a line at each tenth, so a build of some minutes is never silent, and every
# warning of Debian's tools.
progress() {
    local shown=-10 line percent
    while IFS= read -r line; do
        if [[ "$line" =~ ^(dpkg-[a-z]+|dh[a-z_]*):[[:space:]]warning: ]]; then
            echo "$line" >&2
        elif [[ "$line" =~ ^[[:space:]]+(dh_[a-z_]+|debian/rules[[:space:]][a-z_-]+) ]]; then
            echo "package: ${BASH_REMATCH[1]}" >&2
        elif [[ "$line" =~ ^\[[[:space:]]*([0-9]+)%\] ]]; then
            percent=${BASH_REMATCH[1]}
            if ((percent >= shown + 10)); then
                shown=$((percent - percent % 10))
                echo "package: compiled ${shown}%" >&2
            fi
        fi
    done
}
if ! dpkg-buildpackage -b -us -uc 2>&1 | tee "$top/dist-build.log" | progress; then
    tail -n 40 "$top/dist-build.log" >&2
    echo "package: the build failed; the whole log is dist-build.log" >&2
    exit 1
fi
mkdir -p dist
for file in "tavrolin_${version}_${architecture}.deb" "tavrolin-dbgsym_${version}_${architecture}.deb" \
            "tavrolin_${version}_${architecture}.buildinfo" "tavrolin_${version}_${architecture}.changes"; do
    [[ -e "../$file" ]] && mv -f "../$file" dist/
done
rm -f "$top/dist-build.log"
echo "dist/tavrolin_${version}_${architecture}.deb"
