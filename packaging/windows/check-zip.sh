#!/usr/bin/env bash
# Checks the Windows zip without running anything from it: its name and files, a 64-bit program of the GUI
# subsystem that needs no DLL beyond SDL2.dll and Windows' own, loaded at a random address with its data never run,
# its icon (drawn by make-icon, compared pixel for pixel, transparency too, with make-icon's PNGs of the same sizes),
# its version information and manifest, and the notes.
#
#   packaging/windows/check-zip.sh ZIP MAKE_ICON     MAKE_ICON: the build machine's make-icon
set -euo pipefail

zip=$(realpath "$1")
make_icon=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "check-zip: FAIL: $*" >&2
  exit 1
}

for tool in x86_64-w64-mingw32-objdump wrestool iconv convert compare od awk; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-dependencies.sh installs it)"
done
version=$(sed -n 's/^project(velmirath VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
folder=velmirath-$version-windows-x64
[ "$(basename "$zip")" = "$folder.zip" ] || fail "unexpected file name $(basename "$zip")"

# Everything in one folder named as the zip is, so that unpacking it anywhere keeps it together.
cmake -E chdir "$work" cmake -E tar xf "$zip"
listing=$(cd "$work" && find . -type f | sed 's|^\./||' | sort)
expected=$(printf "$folder/%s\n" velmirath.exe SDL2.dll README.txt LICENSE COPYING.fonts LICENSE-SDL2.txt | sort)
diff <(echo "$expected") <(echo "$listing") >&2 || fail "the zip's files differ from the expected list (< expected, > in the zip)"
unpacked=$work/$folder
exe=$unpacked/velmirath.exe

# A 64-bit program of the GUI subsystem (no console window opens with it), whose C++ runtime is linked in: it and
# SDL2.dll import nothing but each other and Windows' own DLLs.
headers=$(x86_64-w64-mingw32-objdump -p "$exe")
grep -Eq '^Magic[[:space:]]+020b' <<<"$headers" || fail "velmirath.exe is no 64-bit (PE32+) program"
grep -Eq '^Subsystem[[:space:]]+00000002' <<<"$headers" || fail "velmirath.exe is not of the GUI subsystem"
windows_dlls='^(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|imm32|setupapi|version|winmm|msvcrt)\.dll$'
imports() { x86_64-w64-mingw32-objdump -p "$1" | awk '/DLL Name:/ { print $3 }'; }
grep -qx SDL2.dll <(imports "$exe") || fail "velmirath.exe does not import SDL2.dll"
for binary in "$exe" "$unpacked/SDL2.dll"; do
  while read -r dll; do
    [ "$dll" = SDL2.dll ] && [ "$binary" = "$exe" ] && continue
    tr '[:upper:]' '[:lower:]' <<<"$dll" | grep -Eq "$windows_dlls" || fail "$(basename "$binary") needs $dll, which the zip lacks"
  done < <(imports "$binary")
done

# Windows' counterparts of the Linux programs' PIE and RELRO (cmake/hardening.cmake): an image that may be loaded
# anywhere in the 64-bit address space, and whose data pages never run.
characteristics=$(awk '$1 == "DllCharacteristics" { print $2; exit }' <<<"$headers")
for flag in 20:HIGH_ENTROPY_VA 40:DYNAMIC_BASE 100:NX_COMPAT; do
  (( 0x$characteristics & 0x${flag%%:*} )) || fail "velmirath.exe is not marked ${flag#*:} (DllCharacteristics $characteristics)"
done

# The program's icon: every size Windows shows, each the same pixels as make-icon draws at that size.
wrestool -x -t 14 "$exe" >"$work/velmirath.ico" || fail "velmirath.exe has no icon"
sizes=$(identify -format '%w\n' "$work/velmirath.ico" | sort -n | tr '\n' ' ')
[ "$sizes" = "16 20 24 32 40 48 64 256 " ] || fail "the icon's sizes are $sizes"
index=0
for size in $(identify -format '%w\n' "$work/velmirath.ico"); do
  "$make_icon" png "$size" "$work/expected-$size.png"
  convert "$work/velmirath.ico[$index]" "$work/icon-$size.png"
  differing=$(compare -metric AE "$work/icon-$size.png" "$work/expected-$size.png" null: 2>&1 || true)
  [ "$differing" = 0 ] || fail "the ${size}x$size icon differs from make-icon's in $differing pixels"
  # compare takes a transparent black for an opaque one: the alpha channels are compared on their own.
  convert "$work/icon-$size.png" -alpha extract "$work/icon-alpha-$size.png"
  convert "$work/expected-$size.png" -alpha extract "$work/expected-alpha-$size.png"
  differing=$(compare -metric AE "$work/icon-alpha-$size.png" "$work/expected-alpha-$size.png" null: 2>&1 || true)
  [ "$differing" = 0 ] || fail "the ${size}x$size icon's transparency differs from make-icon's in $differing pixels"
  index=$((index + 1))
done

# The version information: the strings Explorer shows, and the numbers Windows compares.
version_info=$(wrestool -x --raw -t 16 "$exe" | iconv -f UTF-16LE -t UTF-8 2>/dev/null | tr -c '[:print:]' '\n' | grep -v '^$')
string_value() { awk -v key="$1" 'found { print; exit } $0 == key { found = 1 }' <<<"$version_info"; }
for pair in "FileVersion=$version" "ProductVersion=$version" ProductName=Velmirath OriginalFilename=velmirath.exe \
            "CompanyName=The Velmirath developers"; do
  [ "$(string_value "${pair%%=*}")" = "${pair#*=}" ] ||
    fail "the version information's ${pair%%=*} is '$(string_value "${pair%%=*}")', not '${pair#*=}'"
done
# The fixed part follows its signature 0xFEEF04BD: the structure's version, then the file version's two halves.
IFS=. read -r major minor patch <<<"$version"
file_version=$(wrestool -x --raw -t 16 "$exe" | od -An -v -tu1 | tr -s ' \n' ' ' | awk '{
  for (i = 1; i + 15 <= NF; i++) if ($i == 189 && $(i+1) == 4 && $(i+2) == 239 && $(i+3) == 254) {
    printf "%d.%d.%d.%d\n", $(i+10) + 256 * $(i+11), $(i+8) + 256 * $(i+9), $(i+14) + 256 * $(i+15), $(i+12) + 256 * $(i+13)
    exit
  } }')
[ "$file_version" = "$major.$minor.$patch.0" ] || fail "the fixed file version is '$file_version', not $major.$minor.$patch.0"

# The manifest: aware of each monitor's scale, so the picture is sharp at any scale.
wrestool -x --raw -t 24 "$exe" | grep -q '<dpiAwareness[^>]*>PerMonitorV2' || fail "the manifest does not ask for the display's own pixels"

# The notes, in Windows' line endings, with every placeholder filled in.
for note in README.txt LICENSE COPYING.fonts LICENSE-SDL2.txt; do
  file=$unpacked/$note
  [ "$(grep -c $'\r$' "$file")" -eq "$(wc -l <"$file")" ] || fail "$note has lines without Windows' line ending"
  ! grep -q '@[A-Za-z0-9_]*@' "$file" || fail "$note holds a placeholder: $(grep -o '@[A-Za-z0-9_]*@' "$file" | head -1)"
done
grep -q "^Velmirath $version for Windows"$'\r$' "$unpacked/README.txt" || fail "README.txt does not name the version"
grep -qF '%APPDATA%\velmirath\settings.ini' "$unpacked/README.txt" || fail "README.txt does not name the settings' file"
grep -q 'zlib' "$unpacked/README.txt" && grep -q "provided 'as-is'" "$unpacked/LICENSE-SDL2.txt" || fail "SDL2's licence"
echo "check-zip: $(basename "$zip") ok ($(stat -c %s "$zip") bytes): $(imports "$exe" | tr '\n' ' ')"
