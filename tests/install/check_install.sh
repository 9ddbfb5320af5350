#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop and a
# shell find there: check_install.sh BUILD_DIR STAMP_TOOL
set -euo pipefail
build=$1
stamp=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
# Stripped as it installs: the program's digest must survive that.
cmake --install "$build" --prefix "$prefix" --strip >/dev/null

id=org.kovrantel.Kovrantel
status=0
for f in bin/kovrantel bin/kovrantel-convert \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg \
         share/icons/hicolor/{16x16,32x32,48x48,128x128,256x256}/apps/$id.png \
         share/man/man1/kovrantel.1.gz share/man/man1/kovrantel-convert.1.gz; do
  [ -f "$prefix/$f" ] || { echo "missing: $f"; status=1; }
done
for size in 16 32 48 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  # Width and height from the PNG header, big-endian at bytes 16-23.
  read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
  w=$(( (w0 << 24) | (w1 << 16) | (w2 << 8) | w3 )) h=$(( (h0 << 24) | (h1 << 16) | (h2 << 8) | h3 ))
  [ "$w" -eq "$size" ] && [ "$h" -eq "$size" ] || { echo "wrong size ${w}x$h: $png"; status=1; }
done

grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || { echo "desktop entry names another icon"; status=1; }
grep -qx "Categories=Utility;Calculator;" "$prefix/share/applications/$id.desktop" || { echo "categories"; status=1; }
desktop-file-validate "$prefix/share/applications/$id.desktop" || status=1
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || status=1

# The installed, stripped program still passes its own check, and the converter runs from there.
if readelf -S "$prefix/bin/kovrantel" | grep -q '\.symtab'; then echo "installed program not stripped"; status=1; fi
"$stamp" --check "$prefix/bin/kovrantel" || { echo "installed program fails its integrity check"; status=1; }
out=$(LC_ALL=C.UTF-8 "$prefix/bin/kovrantel-convert" 3 аршин метр)
[ "$out" = "2.1336" ] || { echo "installed converter printed: $out"; status=1; }

# The sound module lies where the installed program looks for it.
module_dir=$(sed -n 's/^#define KOVR_MODULE_DIR "\(.*\)"$/\1/p' "$build/generated/buildsettings.h")
module=$prefix/bin/$module_dir/kovrantel-sound.so
[ -f "$module" ] || { echo "sound module not at bin/$module_dir"; status=1; }

# No run path: the loader must never look for libraries in the current folder.
for program in "$prefix/bin/kovrantel" "$prefix/bin/kovrantel-convert" "$module"; do
  if readelf -d "$program" | grep -qE 'RUNPATH|RPATH'; then echo "run path in $program"; status=1; fi
done

[ $status -eq 0 ] && echo "install: all checks passed"
exit $status
