#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what lands there as the desktop and a
# user would: the menu entry and the software-centre record pass their validators, the icon
# and manual pages are where they belong, and the installed kelvor-sim runs.
#   installed_files.sh BUILD_DIR VERSION
set -euo pipefail
build=$(realpath "$1") version=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }

for file in bin/kelvor bin/kelvor-sim \
            share/applications/org.kelvor.Kelvor.desktop \
            share/icons/hicolor/scalable/apps/org.kelvor.Kelvor.svg \
            share/metainfo/org.kelvor.Kelvor.metainfo.xml \
            share/man/man1/kelvor.1.gz share/man/man1/kelvor-sim.1.gz; do
    [[ -s $prefix/$file ]] || fail "$file was not installed"
done

desktop-file-validate "$prefix/share/applications/org.kelvor.Kelvor.desktop" || fail "desktop entry"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/org.kelvor.Kelvor.metainfo.xml" || fail "metainfo"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/org.kelvor.Kelvor.metainfo.xml" || fail "metainfo version"
zcat "$prefix/share/man/man1/kelvor-sim.1.gz" | grep -q "Kelvor $version" || fail "manual page version"
python3 -c "import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])" \
    "$prefix/share/icons/hicolor/scalable/apps/org.kelvor.Kelvor.svg" || fail "icon is not well-formed SVG"

[[ $("$prefix/bin/kelvor-sim" --version) == "kelvor-sim $version" ]] || fail "installed kelvor-sim --version"
"$prefix/bin/kelvor-sim" --seed 1 --cycles 20 --format csv | head -1 | grep -q '^cycle,population' || fail "installed kelvor-sim run"
echo "installed files: all checks passed"
