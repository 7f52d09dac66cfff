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
[[ "${DEB_BUILD_OPTIONS:-}" == *parallel=* ]] || export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-} parallel=$(nproc)"
version=$(dpkg-parsechangelog -S Version)
architecture=$(dpkg-architecture -q DEB_HOST_ARCH)
dpkg-buildpackage -b -us -uc >/dev/null 2>"$top/dist-build.log" ||
    { tail -n 40 "$top/dist-build.log" >&2; echo "package: the build failed; the whole log is dist-build.log" >&2; exit 1; }
mkdir -p dist
for file in "tavrolin_${version}_${architecture}.deb" "tavrolin-dbgsym_${version}_${architecture}.deb" \
            "tavrolin_${version}_${architecture}.buildinfo" "tavrolin_${version}_${architecture}.changes"; do
    [[ -e "../$file" ]] && mv -f "../$file" dist/
done
rm -f "$top/dist-build.log"
echo "dist/tavrolin_${version}_${architecture}.deb"
