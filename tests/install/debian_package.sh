#!/usr/bin/env bash
# Builds the Debian packages as scripts/package does, kelvor and kelvor-sweep, and inspects each
# as Debian would: name, version, source and the dependencies dpkg-shlibdeps read off the
# binaries (no MPI for the desktop program, no Qt for the sweep); the description given once;
# lintian with no error or warning; exactly the files it should hold; the hardening of its
# programs and their stripping; the machine-readable copyright file against LICENSE; the
# changelog against the package and the metainfo; that the manual pages are the build's; that
# the web page's zip beside them holds kelvor's page; and that the kelvor-sim and kelvor-sweep
# inside run to the same bytes as the build's own.
#   debian_package.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail
source=$(realpath "$1") build=$(realpath "$2") version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$source/scripts/package" --output "$work" >"$work/package.log" 2>&1 || { cat "$work/package.log" >&2; fail "scripts/package"; }
arch=$(dpkg --print-architecture)
[[ $(cd "$work" && ls -- *.deb | LC_ALL=C sort | tr '\n' ' ') == "kelvor-sweep_${version}_$arch.deb kelvor_${version}_$arch.deb python3-kelvor_${version}_$arch.deb " ]] \
    || fail "packages made: $(cd "$work" && ls -- *.deb)"
maintainer=

# The web page as a zip beside the packages, in one folder, the very page kelvor holds.
zip=$work/kelvor-web-$version.zip
[[ -f $zip ]] || fail "no kelvor-web-$version.zip beside the packages"
python3 -m zipfile -l "$zip" | awk 'NR > 1 && $1 !~ /\/$/ {print $1}' | LC_ALL=C sort >"$work/zipped"
dpkg-deb -c "$work/kelvor_${version}_$arch.deb" | awk '{print $6}' \
    | sed -n 's|^\./usr/share/kelvor/web/\(..*[^/]\)$|kelvor-web-'"$version"'/\1|p' | LC_ALL=C sort >"$work/packaged"
diff "$work/packaged" "$work/zipped" >&2 || fail "the zip's page is not the package's"

# What each package holds, every file: the desktop program and kelvor-sim in kelvor, the sweep
# in kelvor-sweep, each with its manual pages, completion, copyright file and changelog.
kelvor_files="./usr/bin/kelvor ./usr/bin/kelvor-sim
./usr/share/applications/org.kelvor.Kelvor.desktop
./usr/share/bash-completion/completions/kelvor ./usr/share/bash-completion/completions/kelvor-sim
./usr/share/doc/kelvor/changelog.gz ./usr/share/doc/kelvor/copyright
./usr/share/icons/hicolor/16x16/apps/org.kelvor.Kelvor.png
./usr/share/icons/hicolor/24x24/apps/org.kelvor.Kelvor.png
./usr/share/icons/hicolor/scalable/apps/org.kelvor.Kelvor.svg
./usr/share/man/man1/kelvor-sim.1.gz ./usr/share/man/man1/kelvor.1.gz
./usr/share/metainfo/org.kelvor.Kelvor.metainfo.xml
./usr/share/kelvor/web/chart.js ./usr/share/kelvor/web/index.html ./usr/share/kelvor/web/kelvor.js
./usr/share/kelvor/web/kelvor.wasm ./usr/share/kelvor/web/offline.js ./usr/share/kelvor/web/page.css
./usr/share/kelvor/web/page.js ./usr/share/kelvor/web/translations.js"
kelvor_sweep_files="./usr/bin/kelvor-sweep
./usr/share/bash-completion/completions/kelvor-sweep
./usr/share/doc/kelvor-sweep/changelog.gz ./usr/share/doc/kelvor-sweep/copyright
./usr/share/man/man1/kelvor-sweep.1.gz"
python_module=./usr/lib/python3/dist-packages/kelvor
python3_kelvor_files="$python_module/__init__.py $python_module/__init__.pyi $python_module/_sweep.py
$python_module/py.typed $python_module/$(basename "$(ls "$build"/python/kelvor/_kelvor*.so)")
./usr/share/doc/python3-kelvor/changelog.gz ./usr/share/doc/python3-kelvor/copyright"

# One package as Debian would read it: its control fields, lintian, the files it holds, its
# programs stripped and hardened, and its copyright file and changelog. Unpacked into
# $work/root, where every package lands.
check_package() {
    local package=$1 summary=$2 files=$3 needs=$4 lacks=$5
    local deb=$work/${package}_${version}_$arch.deb
    [[ $(dpkg-deb -f "$deb" Package) == "$package" ]] || fail "$package: package name"
    [[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "$package: package version"
    [[ $(dpkg-deb -f "$deb" Source) == kelvor ]] || fail "$package: source package"
    local depends
    depends=$(dpkg-deb -f "$deb" Depends)
    for library in $needs; do
        grep -q "\b$library\b" <<<"$depends" || fail "$package: Depends lacks $library: $depends"
    done
    ! grep -Eq "$lacks" <<<"$depends" || fail "$package: Depends has what it must not ($lacks): $depends"
    echo "$package depends on: $depends"
    local this_maintainer
    this_maintainer=$(dpkg-deb -f "$deb" Maintainer)
    grep -Eq '^[^<>]+ <[a-z]+@[a-z0-9.-]+\.[a-z]+>$' <<<"$this_maintainer" || fail "$package: Maintainer '$this_maintainer'"
    [[ -z $maintainer || $this_maintainer == "$maintainer" ]] || fail "$package: another maintainer"
    maintainer=$this_maintainer
    # dpkg-deb -f prints the field's continuation lines with their one-space indent: the summary
    # comes once, on the first line, and no body line starts with two spaces (fixed-width text).
    local description body
    description=$(dpkg-deb -f "$deb" Description)
    [[ $(head -1 <<<"$description") == "$summary" ]] || fail "$package: summary '$(head -1 <<<"$description")'"
    body=$(tail -n +2 <<<"$description")
    [[ -n $body ]] || fail "$package: no long description"
    ! grep -qF "$summary" <<<"$body" || fail "$package: summary repeated in the description"
    ! grep -q '^  ' <<<"$body" || fail "$package: description lines indented twice"
    ! grep -qv '^ ' <<<"$body" || fail "$package: description line without its indent"

    # lintian reads the package as the archive would; the report stays in the log.
    lintian --fail-on error,warning --display-info "$deb" 2>/dev/null || fail "$package: lintian"

    diff <(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | LC_ALL=C sort) <(tr ' \n' '\n\n' <<<"$files" | LC_ALL=C sort) >&2 \
        || fail "$package holds other files than it should"
    dpkg-deb -x "$deb" "$root"

    # Every program stripped and hardened. The control-flow marking cannot be had on Debian
    # 12: its C start files (Scrt1.o, crti.o, crtn.o) carry no IBT/SHSTK property, so the
    # linker drops it from every program, which is why that one check is left out.
    for program in $(grep -o '/usr/bin/[^ ]*' <<<"$files"); do
        file -b "$root$program" | grep -q ', stripped$' || fail "$program is not stripped"
        hardening-check --nocfprotection "$root$program" >"$work/hardening" \
            || { cat "$work/hardening" >&2; fail "hardening-check $program"; }
    done
    check_copyright "$package"
    check_changelog "$package"
}

# The copyright file in the machine-readable format, its licence the text of LICENSE.
check_copyright() {
    local copyright=$root/usr/share/doc/$1/copyright
    [[ $(head -1 "$copyright") == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] \
        || fail "$1: copyright file lacks the format header"
    grep -qx 'Files: \*' "$copyright" || fail "$1: copyright file has no Files paragraph"
    grep -qx 'Copyright: [0-9]\{4\}\(-[0-9]\{4\}\)\{0,1\} The Kelvor authors' "$copyright" || fail "$1: copyright holder"
    grep -q '\bMIT\b' "$copyright" || fail "$1: copyright file does not name MIT"
    [[ $(grep -c '^License: Expat$' "$copyright") -eq 2 ]] || fail "$1: copyright file lacks the Expat (MIT) licence paragraph"
    tac "$copyright" | sed '/^License: Expat$/q' | tac | tail -n +2 | sed -e 's/^ //' -e 's/^\.$//' >"$work/terms"
    sed -n '/^Permission is hereby granted/,$p' "$source/LICENSE" | diff - "$work/terms" >&2 \
        || fail "$1: licence text in the copyright file differs from LICENSE"
}

# The changelog, compressed as Debian keeps it, for this version, from the same maintainer,
# of the day the metainfo gives for this release.
check_changelog() {
    local changelog=$root/usr/share/doc/$1/changelog.gz
    gzip -t "$changelog" || fail "$1: changelog.gz is not gzip"
    zcat "$changelog" >"$work/changelog"
    [[ $(dpkg-parsechangelog -l "$work/changelog" -S Version) == "$version" ]] || fail "$1: changelog version"
    [[ $(dpkg-parsechangelog -l "$work/changelog" -S Maintainer) == "$maintainer" ]] || fail "$1: changelog maintainer"
    [[ $(date -u -d "$(dpkg-parsechangelog -l "$work/changelog" -S Date)" +%F) == "$release_date" ]] \
        || fail "$1: changelog date differs from the metainfo's release date $release_date"
}

root=$work/root
release_date=$(dpkg-deb --fsys-tarfile "$work/kelvor_${version}_$arch.deb" \
    | tar -xOf - ./usr/share/metainfo/org.kelvor.Kelvor.metainfo.xml \
    | grep -o "<release version=\"$version\" date=\"[0-9-]*\"" | grep -o '[0-9]\{4\}-[0-9-]*')
[[ -n $release_date ]] || fail "the metainfo has no release $version"

# The desktop program pulls in no MPI; the sweep needs no Qt.
check_package kelvor "natural selection at work on text" "$kelvor_files" \
    "libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6" "mpi"
check_package kelvor-sweep "natural selection at work on text, many runs at once" "$kelvor_sweep_files" \
    "libc6 libstdc++6 libopenmpi3" "qt"
check_package python3-kelvor "natural selection at work on text, from Python" "$python3_kelvor_files" \
    "libc6 libstdc++6 python3 python3-numpy python3-pandas" "qt|mpi"
# The module stripped and hardened as the programs are.
for module in "$root"/usr/lib/python3/dist-packages/kelvor/*.so; do
    file -b "$module" | grep -q ', stripped$' || fail "$module is not stripped"
    hardening-check --nocfprotection --nopie "$module" >"$work/hardening" \
        || { cat "$work/hardening" >&2; fail "hardening-check $module"; }
done

for size in 16 24; do
    file -b "$root/usr/share/icons/hicolor/${size}x${size}/apps/org.kelvor.Kelvor.png" \
        | grep -q "^PNG image data, $size x $size," || fail "${size}x${size} icon"
done

# The manual pages help2man made from the package's own programs are the build's: the same
# help, and dated by the release, not the day.
for page in kelvor kelvor-sim kelvor-sweep; do
    cmp "$root/usr/share/man/man1/$page.1.gz" "$build/data/$page.1.gz" || fail "packaged $page manual page differs"
done

# The hardened, stripped kelvor-sim replays a run to the byte as the build's own does.
[[ $("$root/usr/bin/kelvor-sim" --version) == "kelvor-sim $version" ]] || fail "packaged kelvor-sim"
cmp <("$root/usr/bin/kelvor-sim" --seed 1 --cycles 400 --dump) \
    <("$build/cli/kelvor-sim" --seed 1 --cycles 400 --dump) || fail "packaged kelvor-sim replays differently"
# The packaged kelvor-sweep's runs are the build's own too.
cmp <("$root/usr/bin/kelvor-sweep" --seeds 1..3 --cycles 200 --every 50 --jobs 2) \
    <("$build/sweep/kelvor-sweep" --seeds 1..3 --cycles 200 --every 50 --jobs 1) || fail "packaged kelvor-sweep runs differently"
# The packaged module's run is the packaged kelvor-sim's.
PYTHONPATH=$root/usr/lib/python3/dist-packages /usr/bin/python3 -c 'import kelvor; s = kelvor.Simulation(seed=1); s.step(400); print(s.dump(), end="")' \
    | cmp - <("$root/usr/bin/kelvor-sim" --seed 1 --cycles 400 --dump | awk -F'\t' 'NR == 1 || $1 == 400') \
    || fail "the packaged module runs differently"
echo "debian packages: all checks passed"
