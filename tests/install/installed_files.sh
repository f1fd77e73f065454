#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what lands there as the desktop and a
# user would: the menu entry and the software-centre record pass their validators, the icons
# (drawn without text, the small ones the right size), manual pages, shell completion,
# copyright file and changelog are where they belong, the installed kelvor-sim runs, and the
# two packages' install components share the files out between them.
#   installed_files.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail
source=$(realpath "$1") build=$(realpath "$2") version=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }

for file in bin/kelvor bin/kelvor-sim bin/kelvor-sweep \
            share/applications/org.kelvor.Kelvor.desktop \
            share/icons/hicolor/scalable/apps/org.kelvor.Kelvor.svg \
            share/icons/hicolor/16x16/apps/org.kelvor.Kelvor.png \
            share/icons/hicolor/24x24/apps/org.kelvor.Kelvor.png \
            share/metainfo/org.kelvor.Kelvor.metainfo.xml \
            share/man/man1/kelvor.1.gz share/man/man1/kelvor-sim.1.gz share/man/man1/kelvor-sweep.1.gz \
            share/bash-completion/completions/kelvor share/bash-completion/completions/kelvor-sim \
            share/bash-completion/completions/kelvor-sweep \
            share/doc/kelvor/copyright share/doc/kelvor/changelog.gz; do
    [[ -s $prefix/$file ]] || fail "$file was not installed"
done

desktop-file-validate "$prefix/share/applications/org.kelvor.Kelvor.desktop" || fail "desktop entry"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/org.kelvor.Kelvor.metainfo.xml" || fail "metainfo"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/org.kelvor.Kelvor.metainfo.xml" || fail "metainfo version"
for page in kelvor kelvor-sim kelvor-sweep; do
    zcat "$prefix/share/man/man1/$page.1.gz" | grep -q "Kelvor $version" || fail "$page manual page version"
done
# The icons are drawn with paths alone, so that no machine renders them in a fallback font.
for icon in "$source"/data/org.kelvor.Kelvor*.svg "$prefix/share/icons/hicolor/scalable/apps/org.kelvor.Kelvor.svg"; do
    python3 - "$icon" <<'PYTHON' || fail "$(basename "$icon") is not well-formed or has text in it"
import sys, xml.dom.minidom
picture = xml.dom.minidom.parse(sys.argv[1])
sys.exit(any(picture.getElementsByTagName(tag) for tag in ("text", "tspan", "textPath", "font")))
PYTHON
done
for size in 16 24; do
    file -b "$prefix/share/icons/hicolor/${size}x${size}/apps/org.kelvor.Kelvor.png" \
        | grep -q "^PNG image data, $size x $size," || fail "${size}x${size} icon is not a $size-pixel PNG"
done

[[ $("$prefix/bin/kelvor-sim" --version) == "kelvor-sim $version" ]] || fail "installed kelvor-sim --version"
"$prefix/bin/kelvor-sim" --seed 1 --cycles 20 --format csv | head -1 | grep -q '^cycle,population' || fail "installed kelvor-sim run"
[[ $("$prefix/bin/kelvor-sweep" --version) == "kelvor-sweep $version" ]] || fail "installed kelvor-sweep --version"
[[ $("$prefix/bin/kelvor-sweep" --runs 2 --cycles 20 --every 20 | wc -l) -eq 5 ]] || fail "installed kelvor-sweep run"

# Each Debian package is one install component. Those of kelvor and kelvor-sweep hold their own
# programs and together every installed file, none twice: a file in neither would be in no
# package, one in both would make the two packages conflict.
components=(kelvor kelvor-sweep python3-kelvor)
for component in "${components[@]}"; do
    cmake --install "$build" --prefix "$prefix.$component" --component "$component" >/dev/null
done
trap 'rm -rf "$prefix" "$prefix.kelvor" "$prefix.kelvor-sweep" "$prefix.python3-kelvor"' EXIT
[[ -x $prefix.kelvor/bin/kelvor && -x $prefix.kelvor/bin/kelvor-sim ]] || fail "component kelvor lacks its programs"
[[ -x $prefix.kelvor-sweep/bin/kelvor-sweep ]] || fail "component kelvor-sweep lacks kelvor-sweep"
[[ ! -e $prefix.kelvor/bin/kelvor-sweep && ! -e $prefix.kelvor-sweep/bin/kelvor ]] || fail "a program in the other's component"
files_of() { (cd "$1" && find . -type f | LC_ALL=C sort); }
all_components() { for component in "${components[@]}"; do files_of "$prefix.$component"; done; }
twice=$(all_components | LC_ALL=C sort | uniq -d)
[[ -z $twice ]] || fail "installed by two components: $twice"
diff <(files_of "$prefix") <(all_components | LC_ALL=C sort) >&2 \
    || fail "the components do not install what the whole install does"
# The Python module, installed, imports with Debian's python3 and steps the installed
# kelvor-sim's run.
modules=$prefix.python3-kelvor/lib/python3/dist-packages
[[ -s $modules/kelvor/__init__.py && -s $modules/kelvor/__init__.pyi ]] || fail "python3-kelvor lacks the package"
# A module built with the sanitizers loads only into a Python that preloads their runtime.
grep -q '^CMAKE_CXX_FLAGS:STRING=.*-fsanitize' "$build/CMakeCache.txt" || \
PYTHONPATH=$modules /usr/bin/python3 -c 'import kelvor; s = kelvor.Simulation(seed=1); s.step(400); print(s.dump(), end="")' \
    | cmp - <("$prefix/bin/kelvor-sim" --seed 1 --cycles 400 --dump | awk -F'\t' 'NR == 1 || $1 == 400') \
    || fail "the installed module's run differs from the installed kelvor-sim's"
echo "installed files: all checks passed"
