#!/usr/bin/env bash
# Installs, builds and runs the main job: the host installs the add-ons into
# a fresh root, adds a printer of the sample model "Tanager T7" and prints
# the built-in test page through the driver. On a desktop the windows open
# on the screen for the person there to answer; elsewhere they open headless
# and the unattended policy answers them, saving each into a snapshot folder
# that is kept; then it says where the PNGs are, how many bands each page
# had and how long the job took.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default
cmake --build --preset default

host=./build/default/tools/print-server/print-server
out="$PWD/build/main-job"
root="$out/root"
shots="$out/snapshots"
rm -rf "$out"
mkdir -p "$out"

"$host" --root "$root" install
"$host" --root "$root" add-printer Desk --model "Tanager T7"

# On a desktop (DISPLAY names an X display that answers) the windows open on
# the screen instead, for the person there to close one by one.
display=(--display headless --snapshots "$shots")
if [ -n "${DISPLAY:-}" ] \
    && "$host" --root "$root" --display x11 list-printers > /dev/null 2>&1; then
  display=(--display x11)
  echo "main: the job's windows open on the X display $DISPLAY;" \
    "close each with the mouse or Enter"
fi

start=$(date +%s%N)
"$host" --root "$root" "${display[@]}" print Desk --test-page
end=$(date +%s%N)

if [ "${display[1]}" = headless ]; then
  echo "main: the job's windows, in the order they appeared, are in $shots:"
  bands=0
  for png in "$shots"/*.png; do
    name="$(basename "$png" .png)"
    title="${name#*-}"
    echo "  $name.png"
    case "$title" in
      "Scan Page "*) bands=0 ;;
      PartialPreview) bands=$((bands + 1)) ;;
      "End of scan page "*) pages_line+="main: page ${title#End of scan page } had $bands band(s)"$'\n' ;;
    esac
  done
  if [ -n "${pages_line:-}" ]; then
    printf '%s' "$pages_line"
  else
    echo "main: no page was printed"
  fi
fi
awk -v ns=$((end - start)) 'BEGIN { printf "main: the job took %.2f s\n", ns / 1e9 }'
