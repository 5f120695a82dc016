#!/usr/bin/env bash
# End-to-end journey: drives the real LumenCache executable on a private X server the way a person
# would (keyboard and mouse through xdotool), with a fresh home, and checks after every step what
# the program left on disk (password record, vault files, catalogue rows, exported files) or on
# screen (windows, message-box icons, screenshots compared with ImageMagick).
#
# Run by hand from the repository root, after `cmake --build build`:
#     bash tests/e2e/journey.sh build/LumenCache build/tests/e2e/e2e_drag_source
# or through CTest:  (cd build && ctest -R e2e_journey --output-on-failure)
#
# Everything lands in ./e2e-journey (or $E2E_RUN_DIR): screenshots of each screen in shots/, the
# program's output in app.log, and on failure failure-*.png plus the name of the step that failed.
# The photos are derived once from Debian's lomiri-wallpapers-16.04 and cached in ./e2e-photos.
# Set E2E_KEEP=1 to keep the temporary home after a successful run, E2E_DOCS_DIR=<folder> to copy
# the main screens there (docs/screenshots holds the ones the README shows).
#
# Needs: Xvfb, xdotool, ImageMagick, exiftool, sqlite3, lomiri-wallpapers-16.04 (all installed by
# scripts/install-deps). Exits 77 (skipped) when Xvfb or xdotool is missing.

# Predicates are called through wait_until, which shellcheck cannot follow.
# shellcheck disable=SC2317
set -uo pipefail

app=${1:?usage: journey.sh LUMENCACHE DRAG_SOURCE}
drag_source=${2:?usage: journey.sh LUMENCACHE DRAG_SOURCE}
app=$(readlink -f "$app")
drag_source=$(readlink -f "$drag_source")

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (scripts/install-deps installs it)"
        exit 77
    fi
done
for tool in import convert compare identify exiftool sqlite3 cmp; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "FAILED: $tool is missing; run scripts/install-deps"
        exit 1
    }
done

started=$(date +%s.%N)
run=${E2E_RUN_DIR:-$PWD/e2e-journey}
rm -rf "$run"
mkdir -p "$run/shots" "$run/appdir" "$run/exported" "$run/exported-again"
shots=$run/shots
home=$(mktemp -d -t lumencache-e2e.XXXXXX)
data=$home/.local/share/LumenCache
catalogue=$data/quorvan_lumen_cache.database
password='Secret#4711'
new_password='N3w-Passw0rd'

xvfb_pid=
app_pid=
drag_pid=
main=
current_step='setting up'

cleanup()
{
    for pid in $drag_pid $app_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
}
trap cleanup EXIT
# A time-out (CTest sends TERM) or Ctrl+C still reports the step and stops the program and the
# X server.
trap 'fail "interrupted"' TERM INT

# ---- Reporting --------------------------------------------------------------------------------

elapsed() { awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }'; }

step()
{
    current_step=$1
    printf '\n== %s (%s s)\n' "$1" "$(elapsed)"
}

note() { echo "   $*"; }

fail()
{
    # Inside a command substitution: report and leave the clean-up to the main shell.
    if [ "$BASHPID" != "$$" ]; then
        echo "   $*" >&2
        exit 1
    fi
    echo "FAILED at step '$current_step': $*"
    if [ -n "${DISPLAY:-}" ]; then
        import -window root "$run/failure-screen.png" 2>/dev/null &&
            echo "   screenshot: $run/failure-screen.png"
        local id
        for id in $(visible_windows); do
            echo "   window $id '$(xdotool getwindowname "$id" 2>/dev/null)'" \
                "$(xdotool getwindowgeometry "$id" 2>/dev/null | tr -s '\n ' ' ')"
        done
    fi
    echo "   program output: $run/app.log"
    echo "   home kept for inspection: $home"
    trap - EXIT
    cleanup
    exit 1
}

# ---- Waiting ----------------------------------------------------------------------------------

# wait_until SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds; fails after SECONDS.
wait_until()
{
    local seconds=$1
    shift
    local deadline=$(($(date +%s) + seconds))
    until "$@"; do
        [ "$(date +%s)" -ge "$deadline" ] && return 1
        sleep 0.1
    done
}

visible_windows() { xdotool search --onlyvisible --name '' 2>/dev/null; }

# The program's visible windows other than the main window: dialogs, message boxes and menus (a
# menu has no WM_NAME, so they are found by their class).
other_app_windows()
{
    xdotool search --onlyvisible --class '^LumenCache$' 2>/dev/null | grep -vx "${main:-none}"
}

window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }

# wait_window SECONDS REGEX: prints the id of the first visible window whose name matches.
wait_window()
{
    local id deadline=$(($(date +%s) + $1))
    while :; do
        id=$(window_named "$2")
        [ -n "$id" ] && echo "$id" && return 0
        [ "$(date +%s)" -ge "$deadline" ] && return 1
        sleep 0.1
    done
}

# wait_box SECONDS [EXCEPT...]: prints the id of a window of the program's not in EXCEPT.
wait_box()
{
    local seconds=$1 id deadline
    shift
    deadline=$(($(date +%s) + seconds))
    while :; do
        for id in $(other_app_windows); do
            [[ " $* " == *" $id "* ]] || { echo "$id" && return 0; }
        done
        [ "$(date +%s)" -ge "$deadline" ] && return 1
        sleep 0.1
    done
}

# wait_import_box [EXCEPT...]: the box that closes an import. The progress dialog (160 wide)
# comes first; seeing it is noted in .progress-seen (it may be too quick to catch).
wait_import_box()
{
    local id width deadline=$(($(date +%s) + 60))
    rm -f "$run/.progress-seen"
    while :; do
        for id in $(other_app_windows); do
            [[ " $* " == *" $id "* ]] && continue
            width=$(xdotool getwindowgeometry "$id" 2>/dev/null |
                sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
            if [ "${width:-0}" -le 170 ]; then
                touch "$run/.progress-seen"
            else
                echo "$id"
                return 0
            fi
        done
        [ "$(date +%s)" -ge "$deadline" ] && return 1
        sleep 0.05
    done
}

progress_note()
{
    if [ -f "$run/.progress-seen" ]; then
        note "the progress dialog was shown"
    else
        note "the progress dialog was too quick to be caught"
    fi
}

no_other_windows() { [ -z "$(other_app_windows)" ]; }
window_gone() { ! xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$1"; }

# ---- Screens ----------------------------------------------------------------------------------

# capture FILE: the main window's part of the screen, with the dialogs and boxes lying on it
# (grabbing the window itself leaves the parts they cover undefined, black on Xvfb).
capture()
{
    # shellcheck disable=SC2034 # getwindowgeometry also sets SCREEN and WINDOW
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$main" 2>/dev/null)" || return 1
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$1" 2>/dev/null
}

# shot NAME: a screenshot as shots/NAME.png.
shot()
{
    capture "$shots/$1.png" || fail "screenshot $1 failed"
    echo "$shots/$1.png"
}

# stable_shot NAME [PIXELS]: screenshots until two in a row are equal (decodes and repaints have
# settled), but for PIXELS of them: the text cursor of a focused field blinks.
stable_shot()
{
    local previous=$shots/.previous.png current=$shots/$1.png deadline=$(($(date +%s) + 15))
    capture "$previous"
    while :; do
        sleep 0.25
        capture "$current"
        [ "$(differing_pixels "$previous" "$current")" -le "${2:-0}" ] && break
        [ "$(date +%s)" -ge "$deadline" ] && fail "the screen did not settle for $1"
        cp "$current" "$previous"
    done
    rm -f "$previous"
    echo "$current"
}

differing_pixels()
{
    local count
    count=$(compare -metric AE -fuzz "${3:-1}%" "$1" "$2" null: 2>&1 >/dev/null)
    # compare prints a float for large counts in some versions.
    printf '%.0f' "${count%% *}" 2>/dev/null || echo 999999999
}

# pixel FILE X Y: "r,g,b" in 0..255.
pixel()
{
    convert "$1" -format "%[fx:round(255*p{$2,$3}.r)],%[fx:round(255*p{$2,$3}.g)],%[fx:round(255*p{$2,$3}.b)]" info:
}

# Standard deviation (0..1) of a region: about 0 for an empty area, high for photographs.
region_spread() { convert "$1" -crop "$4x$5+$2+$3" +repage -format '%[fx:standard_deviation]' info:; }

# Which frame the main window shows, from the layout's black lines: the library has a vertical
# line right of its 240-pixel tree panel, the viewer a horizontal line under its toolbar.
frame_kind()
{
    local file=$shots/.frame.png kind=other
    capture "$file" || {
        echo none
        return
    }
    if [ "$(pixel "$file" 241 300)" = '0,0,0' ]; then
        kind=library
    elif [ "$(pixel "$file" 600 71)" = '0,0,0' ]; then
        kind=viewer
    fi
    rm -f "$file"
    echo "$kind"
}

is_frame() { [ "$(frame_kind)" = "$1" ]; }

# The dark theme's background in the middle of the window (an unpainted window is black).
window_painted()
{
    local file=$shots/.painted.png colour
    capture "$file" || return 1
    colour=$(pixel "$file" 600 500)
    rm -f "$file"
    [ "$colour" = '34,34,34' ]
}

# photo_shape FILE: "portrait" or "landscape", from the bounding box of what the viewer's
# picture area (below its toolbar, above the size line) shows on the dark background.
photo_shape()
{
    local width height
    read -r width height < <(convert "$1" -crop 1171x460+0+73 +repage -fuzz 4% -trim \
        -format '%w %h\n' info:)
    if [ "$height" -gt "$width" ]; then echo portrait; else echo landscape; fi
}

# The thumbnails of the grid's first row, or nothing (locked, empty).
grid_shows_photos()
{
    local file=$shots/.grid.png spread
    capture "$file" || return 1
    spread=$(region_spread "$file" 250 70 900 120)
    rm -f "$file"
    awk -v s="$spread" 'BEGIN { exit !(s > 0.08) }'
}

# cell_prints FILE: the middle of the first eight cells' thumbnails, each scaled down to 4 x 4
# pixels, as lines "CELL R G B" (one convert for all of them).
cell_prints()
{
    local crops=() i
    for i in 0 1 2 3 4 5 6 7; do
        crops+=('(' -clone 0 -crop "100x70+$(($(cell_x "$i") - 50))+$(($(cell_y "$i") - 35))" +repage
            -scale '4x4!' ')')
    done
    convert "$1" "${crops[@]}" -delete 0 -append -depth 8 txt:- |
        sed -n 's/^[0-9]*,\([0-9]*\): *(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1 \2 \3 \4/p' |
        awk '{ print int($1 / 4), $2, $3, $4 }'
}

# grid_order FILE REFERENCE: the names of the photos FILE's first eight cells show, each named
# after the cell of REFERENCE (which shows photo_1.jpg ... photo_8.jpg in this order) that looks
# most like it; a selected cell's frame does not change which one that is.
grid_order()
{
    awk 'NR == FNR { reference[$1] = reference[$1] " " $2 " " $3 " " $4; next }
        { shown[$1] = shown[$1] " " $2 " " $3 " " $4 }
        END {
            for (cell = 0; cell < 8; cell++) {
                n = split(shown[cell], a)
                best = -1
                for (candidate = 0; candidate < 8; candidate++) {
                    split(reference[candidate], b)
                    distance = 0
                    for (k = 1; k <= n; k++) distance += (a[k] - b[k]) ^ 2
                    if (best < 0 || distance < nearest) { best = candidate; nearest = distance }
                }
                printf "%sphoto_%d.jpg", cell ? " " : "", best + 1
            }
            print ""
        }' <(cell_prints "$2") <(cell_prints "$1")
}

# painted WINDOW: the window shows more than black (a window is black until it paints itself).
painted()
{
    local file=$shots/.painted-$1.png mean
    import -window "$1" "$file" 2>/dev/null || return 1
    mean=$(convert "$file" -format '%[fx:mean]' info:)
    rm -f "$file"
    awk -v m="$mean" 'BEGIN { exit !(m > 0.05) }'
}

# A message box's kind from its icon: the warning triangle is yellow, the information sign blue.
box_icon()
{
    local file=$shots/.box.png yellow blue
    wait_until 5 painted "$1" || fail "the message box stays unpainted"
    import -window "$1" "$file" || fail "cannot capture the message box"
    yellow=$(convert "$file" -fuzz 25% -fill black +opaque '#ffff00' -fill white -opaque '#ffff00' \
        -format '%[fx:round(mean*w*h)]' info:)
    blue=$(convert "$file" -fuzz 25% -fill black +opaque '#0000ff' -fill white -opaque '#0000ff' \
        -format '%[fx:round(mean*w*h)]' info:)
    rm -f "$file"
    if [ "$yellow" -gt 100 ]; then
        echo warning
    elif [ "$blue" -gt 30 ]; then
        echo information
    else
        echo unknown
    fi
}

# ---- Input ------------------------------------------------------------------------------------

# Without a window manager nobody moves the keyboard focus: give it explicitly before typing.
focus() { xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"; }
type_text() { xdotool type --delay 25 "$1"; }
key() { xdotool key --delay 60 "$@"; }
click_at() { xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}"; }
click_main() { click_at "$main" "$1" "$2" "${3:-1}"; }
shift_click_main()
{
    xdotool mousemove --window "$main" "$1" "$2" keydown shift click 1 keyup shift
}

# Layout of the main window (1171 x 644, menu bar 24 high): tree panel 240 wide on the left, the
# toolbar's buttons aligned right, thumbnail cells 120 x 140 from (245, 56).
window_width=1171
grid_columns=$(((window_width - 244) / 120))
cell_x() { echo $((305 + 120 * ($1 % grid_columns))); }
cell_y() { echo $((126 + 140 * ($1 / grid_columns))); }
click_cell() { click_main "$(cell_x "$1")" "$(cell_y "$1")" "${2:-1}"; }
favorites_button_x=$((window_width - 208))
# The Sort button, left of the favorites button, as wide as its English text.
sort_button_x=$((window_width - 259))
export_button_x=$((window_width - 126))
toolbar_y=45

# ---- Catalogue and files ----------------------------------------------------------------------

sql() { sqlite3 -batch -noheader "$catalogue" "$1" 2>/dev/null; }
count_is() { [ "$(sql "$1")" = "$2" ]; }
vault_count() { find "$data/vault/TFO" -name '*.TFO' 2>/dev/null | wc -l; }
vault_count_is() { [ "$(vault_count)" -eq "$1" ]; }
file_count_is() { [ "$(find "$1" -type f | wc -l)" -eq "$2" ]; }

# Whether a file holds a text as ASCII/UTF-8 or as UTF-16 in either byte order.
file_holds_text()
{
    local hex le be
    hex=$(printf '%s' "$2" | od -An -tx1 | tr -s ' \n' ' ')
    le=$(for byte in $hex; do printf '\\x%s\\x00' "$byte"; done)
    be=$(for byte in $hex; do printf '\\x00\\x%s' "$byte"; done)
    grep -c -a -F -- "$2" "$1" >/dev/null && return 0
    LC_ALL=C grep -c -a -P -- "$le" "$1" >/dev/null && return 0
    LC_ALL=C grep -c -a -P -- "$be" "$1" >/dev/null
}

# ---- The program ------------------------------------------------------------------------------

# run_app: the program in the journey's home, in the foreground.
run_app()
{
    (cd "$run/appdir" && exec env -u QT_QPA_PLATFORMTHEME -u QT_STYLE_OVERRIDE -u QT_SCALE_FACTOR \
        -u DBUS_SESSION_BUS_ADDRESS -u SESSION_MANAGER \
        HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
        XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/.runtime" \
        LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE= QT_QPA_PLATFORM=xcb \
        "$app")
}

start_app()
{
    run_app >>"$run/app.log" 2>&1 &
    app_pid=$!
    main=$(wait_window 30 '^LumenCache$') || fail "the main window did not appear"
    wait_until 10 window_painted || fail "the main window stays unpainted"
    note "main window $main: $(xdotool getwindowgeometry "$main" | tr -s '\n ' ' ')"
    focus "$main"
}

app_exited() { ! kill -0 "$app_pid" 2>/dev/null; }

# ---- Photos -----------------------------------------------------------------------------------

# Eight camera-like photos of 1600 x 1200 from Debian's wallpaper photographs; two carry an EXIF
# orientation (the grid shows them upright, the export keeps their bytes).
photos=${E2E_PHOTOS:-$PWD/e2e-photos}
photo_recipe='v1 1600x1200 q88 orientation 3:6 6:8'
prepare_photos()
{
    if [ -f "$photos/recipe" ] && [ "$(cat "$photos/recipe")" = "$photo_recipe" ] &&
        [ "$(find "$photos" -name 'photo_*.jpg' | wc -l)" -eq 8 ]; then
        return
    fi
    local sources
    mapfile -t sources < <(dpkg -L lomiri-wallpapers-16.04 2>/dev/null | grep -iE '\.jpe?g$' | sort)
    [ ${#sources[@]} -ge 8 ] || fail "lomiri-wallpapers-16.04 is not installed (scripts/install-deps)"
    rm -rf "$photos" && mkdir -p "$photos"
    local i
    for i in 1 2 3 4 5 6 7 8; do
        convert "${sources[$((i - 1))]}" -resize '1600x1200^' -gravity center -extent 1600x1200 \
            -quality 88 "$photos/photo_$i.jpg" || fail "cannot make photo_$i.jpg"
    done
    if ! exiftool -q -overwrite_original -n -Orientation=6 "$photos/photo_3.jpg" ||
        ! exiftool -q -overwrite_original -n -Orientation=8 "$photos/photo_6.jpg"; then
        fail "cannot set EXIF orientations"
    fi
    echo "$photo_recipe" >"$photos/recipe"
}

exported_equal_originals()
{
    local folder=$1 file missing=0
    for file in "$photos"/photo_*.jpg; do
        if ! cmp -s "$file" "$folder/$(basename "$file")"; then
            note "differs or missing: $folder/$(basename "$file")"
            missing=1
        fi
    done
    [ "$missing" -eq 0 ]
}

# Selects every photo, exports with the toolbar button into FOLDER (typed into Qt's folder dialog)
# and waits for all eight files. A complete export says where they went, in a box Return closes.
export_all_to()
{
    local folder=$1 dialog box
    click_cell 0
    focus "$main"
    key ctrl+a
    click_main "$export_button_x" "$toolbar_y"
    dialog=$(wait_window 10 '^Find Directory$') || fail "the folder dialog did not open"
    focus "$dialog"
    type_text "$folder"
    key Return
    wait_until 30 file_count_is "$folder" 8 || fail "$folder did not receive 8 files"
    box=$(wait_import_box) || fail "the export did not say where the photos went"
    focus "$box"
    key Return
    wait_until 10 no_other_windows || fail "a window stayed open after the export"
    sleep 0.3
    no_other_windows || fail "the export left a window open: $(other_app_windows)"
}

# ===============================================================================================

step "0. Photos and X server"
prepare_photos
note "photos: $photos"
exec 3>"$run/display"
Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp -noreset >"$run/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
wait_until 15 test -s "$run/display" || fail "Xvfb did not start (see $run/xvfb.log)"
DISPLAY=":$(cat "$run/display")"
export DISPLAY
note "display $DISPLAY"
# The open dialog starts in the folder used last; the first import uses names relative to it. The
# file lies where earlier versions kept it, in the working directory: the first start takes it over.
printf '[app]\nlastOpenDir=%s\n' "$photos" >"$run/appdir/IQSettings.ini"

step "1. First start with a fresh home"
mkdir -p "$home/.runtime" && chmod 700 "$home/.runtime"
start_app
[ "$(frame_kind)" = other ] || fail "the first start does not show the welcome frame"
shot welcome >/dev/null

step "2. Set up the password"
# The first field has the focus: type, Tab, type again, Return.
type_text "$password"
key Tab
type_text "$password"
key Return
wait_until 10 is_frame library || fail "the library did not follow the password set-up"
test -s "$data/com.lumencache.UD" || fail "no password record $data/com.lumencache.UD"
file_holds_text "$data/com.lumencache.UD" "$password" && fail "the password record holds the password"
note "password record written, the password is not in it (ASCII, UTF-16LE/BE)"

step "3. Import five photos with Ctrl+O"
key ctrl+o
dialog=$(wait_window 10 '^Open File$') || fail "Ctrl+O did not open the file dialog"
focus "$dialog"
type_text '"photo_1.jpg" "photo_2.jpg" "photo_3.jpg" "photo_4.jpg" "photo_5.jpg"'
key Return
box=$(wait_import_box "$dialog") || fail "no message box after the import"
progress_note
[ "$(box_icon "$box")" = information ] || fail "the import did not end with an information box"
shot import-finished >/dev/null
focus "$box"
key Return
wait_until 5 window_gone "$box" || fail "Return did not close the information box"
wait_until 10 vault_count_is 5 || fail "the vault holds $(vault_count) photos instead of 5"
count_is 'SELECT count(*) FROM encrypted_file_entity' 5 || fail "the catalogue does not list 5 photos"
count_is "SELECT count(*) FROM encrypted_file_entity WHERE fileDisplayName LIKE 'photo_%.jpg' AND fileUTI = 'jpeg' AND fileRating = 0" 5 ||
    fail "the catalogue rows are not the five JPEG photos"
grep -q "lastOpenDir=$photos" "$home/.config/LumenCache/IQSettings.ini" ||
    fail "the import folder was not remembered in the configuration folder"
wait_until 10 grid_shows_photos || fail "the grid shows no thumbnails"
note "5 .TFO files, 5 catalogue rows, thumbnails shown"

step "4. Import three photos by dragging them onto the library"
(exec "$drag_source" "$photos/photo_6.jpg" "$photos/photo_7.jpg" "$photos/photo_8.jpg" \
    >"$run/drag.log" 2>&1) &
drag_pid=$!
source_window=$(wait_window 10 '^e2e drag source$') || fail "the drag source did not appear"
eval "$(xdotool getwindowgeometry --shell "$source_window")"
from_x=$((X + 100)) from_y=$((Y + 60))
eval "$(xdotool getwindowgeometry --shell "$main")"
to_x=$((X + 700)) to_y=$((Y + 450))
xdotool mousemove "$from_x" "$from_y"
sleep 0.2
xdotool mousedown 1
for i in $(seq 1 20); do
    xdotool mousemove $((from_x + (to_x - from_x) * i / 20)) $((from_y + (to_y - from_y) * i / 20))
    sleep 0.05
done
sleep 0.3
xdotool mouseup 1
wait_until 10 grep -q dropped "$run/drag.log" || fail "the library did not take the drop ($(cat "$run/drag.log"))"
box=$(wait_import_box "$source_window") || fail "no message box after the drop"
progress_note
[ "$(box_icon "$box")" = information ] || fail "the drop import did not end with an information box"
focus "$box"
key Return
wait_until 5 window_gone "$box" || fail "Return did not close the information box"
kill "$drag_pid" 2>/dev/null
wait "$drag_pid" 2>/dev/null
drag_pid=
wait_until 10 vault_count_is 8 || fail "the vault holds $(vault_count) photos instead of 8"
count_is "SELECT count(*) FROM encrypted_file_entity WHERE fileDisplayName IN ('photo_6.jpg', 'photo_7.jpg', 'photo_8.jpg')" 3 ||
    fail "the dropped photos are not in the catalogue"
count_is 'SELECT count(*) FROM encrypted_file_entity' 8 || fail "the catalogue does not list 8 photos"
stable_shot library >/dev/null
note "8 .TFO files and 8 catalogue rows"

step "5. Favorites"
focus "$main"
click_cell 1
click_main "$favorites_button_x" "$toolbar_y"
wait_until 5 count_is "SELECT group_concat(fileDisplayName) FROM encrypted_file_entity WHERE fileRating = 1" photo_2.jpg ||
    fail "the favorites button did not mark photo_2.jpg (favorites: $(sql 'SELECT group_concat(fileDisplayName) FROM encrypted_file_entity WHERE fileRating = 1'))"
# The context menu: Open, Add To Album, Add To Favorites, Delete.
click_cell 4
click_cell 4 3
menu=$(wait_box 5) || fail "no context menu"
key Down Down Down Return
wait_until 5 window_gone "$menu" || fail "the context menu stayed open"
wait_until 5 count_is "SELECT group_concat(fileDisplayName, ' ') FROM (SELECT fileDisplayName FROM encrypted_file_entity WHERE fileRating = 1 ORDER BY fileDisplayName)" 'photo_2.jpg photo_5.jpg' ||
    fail "the context menu did not mark photo_5.jpg as a favorite"
# The Favorites view lists exactly those two.
click_main 73 90
sleep 0.5
favorites_shot=$(stable_shot favorites)
awk -v a="$(region_spread "$favorites_shot" 251 71 110 110)" -v b="$(region_spread "$favorites_shot" 371 71 110 110)" \
    -v c="$(region_spread "$favorites_shot" 491 71 110 110)" 'BEGIN { exit !(a > 0.05 && b > 0.05 && c < 0.01) }' ||
    fail "the Favorites view does not show exactly two photos (see $favorites_shot)"
click_main 67 66
sleep 0.5
note "photo_2.jpg by the toolbar button, photo_5.jpg by the context menu; the Favorites view shows two"

step "6. Albums"
click_main 228 114
dialog=$(wait_window 10 '^New Album$') || fail "the add-album button did not ask for a name"
focus "$dialog"
type_text 'Holidays 2024'
key Return
wait_until 5 count_is "SELECT albumName FROM encrypted_album_entity" 'Holidays 2024' ||
    fail "the album was not created"
album_id=$(sql "SELECT id FROM encrypted_album_entity WHERE albumName = 'Holidays 2024'")
# Photos 1 to 3 into it: select a range, context menu, Add To Album > (New Album,) Holidays 2024.
focus "$main"
click_cell 0
shift_click_main "$(cell_x 2)" "$(cell_y 2)"
click_cell 2 3
menu=$(wait_box 5) || fail "no context menu"
key Down Down Right
wait_box 5 "$menu" >/dev/null || fail "no Add To Album submenu"
key Down Return
wait_until 5 window_gone "$menu" || fail "the context menu stayed open"
wait_until 5 count_is "SELECT group_concat(fileDisplayName, ' ') FROM (SELECT f.fileDisplayName FROM encrypted_album_file_entity l JOIN encrypted_file_entity f ON f.id = l.fileId WHERE l.albumId = $album_id ORDER BY f.fileDisplayName)" 'photo_1.jpg photo_2.jpg photo_3.jpg' ||
    fail "photos 1-3 are not in the album"
# Photo 8 into a new album made from the context menu.
click_cell 7
click_cell 7 3
menu=$(wait_box 5) || fail "no context menu"
key Down Down Right Return
dialog=$(wait_window 10 '^New Album$') || fail "New Album in the context menu did not ask for a name"
focus "$dialog"
type_text 'Pets'
key Return
wait_until 5 count_is "SELECT f.fileDisplayName FROM encrypted_album_file_entity l JOIN encrypted_album_entity a ON a.id = l.albumId JOIN encrypted_file_entity f ON f.id = l.fileId WHERE a.albumName = 'Pets'" photo_8.jpg ||
    fail "the new album Pets does not hold photo_8.jpg"
count_is 'SELECT count(*) FROM encrypted_album_file_entity' 4 || fail "unexpected album links: $(sql 'SELECT * FROM encrypted_album_file_entity')"
focus "$main"
note "albums: $(sql "SELECT group_concat(albumName, ', ') FROM encrypted_album_entity"); 4 album links"

step "7. Viewer: open, zoom, page"
xdotool mousemove --window "$main" "$(cell_x 3)" "$(cell_y 3)" click --repeat 2 --delay 80 1 # photo_4.jpg
wait_until 10 is_frame viewer || fail "double click did not open the viewer"
fit=$(stable_shot viewer)
awk -v s="$(region_spread "$fit" 300 120 560 380)" 'BEGIN { exit !(s > 0.08) }' ||
    fail "the viewer shows no photo (see $fit)"
[ "$(xdotool getwindowname "$main")" = LumenCache ] || fail "the window title changed"
key ctrl+0
actual=$(stable_shot viewer-actual-size)
[ "$(differing_pixels "$fit" "$actual")" -gt 20000 ] || fail "Ctrl+0 (actual size) changed nothing"
key ctrl+9
back_to_fit=$(stable_shot viewer-fit-again)
# The photo opens decoded at the window's size and comes back fitted from its whole decode:
# the same picture in the same place, resampled a little differently.
[ "$(differing_pixels "$fit" "$back_to_fit" 10)" -lt 100 ] || fail "Ctrl+9 did not fit the photo again"
key ctrl+plus
zoomed_in=$(stable_shot viewer-zoom-in)
[ "$(differing_pixels "$fit" "$zoomed_in")" -gt 20000 ] || fail "Zoom In changed nothing"
# One step out from 1.2 x fit lands below the fit scale, which is clamped to Fit.
key ctrl+minus
zoomed_out=$(stable_shot viewer-zoom-out)
[ "$(differing_pixels "$back_to_fit" "$zoomed_out")" -lt 100 ] || fail "Zoom Out did not come back to the fitted photo"
key Right
next=$(stable_shot viewer-next)
[ "$(differing_pixels "$fit" "$next")" -gt 20000 ] || fail "Right did not show another photo"
key Left
previous=$(stable_shot viewer-previous)
[ "$(differing_pixels "$fit" "$previous")" -lt 100 ] || fail "Left did not come back to the first photo"
# photo_3.jpg is stored landscape with an EXIF rotation by 90 degrees: it must stand upright.
[ "$(photo_shape "$fit")" = landscape ] || fail "photo_4.jpg is not shown landscape"
key Left
rotated=$(stable_shot viewer-exif-rotated)
[ "$(photo_shape "$rotated")" = portrait ] ||
    fail "photo_3.jpg is not shown upright (EXIF orientation ignored, see $rotated)"
[ "$(xdotool getwindowname "$main")" = LumenCache ] || fail "the window title changed"
key i
info=$(stable_shot viewer-info)
[ "$(differing_pixels "$rotated" "$info")" -gt 2000 ] || fail "I did not show the info panel"
key i
key F11
full_screen=$(stable_shot viewer-full-screen)
[ "$(differing_pixels "$rotated" "$full_screen")" -gt 20000 ] || fail "F11 changed nothing"
key Escape
wait_until 10 is_frame viewer || fail "Escape left the viewer instead of full screen"
key F5
first_slide=$(stable_shot viewer-slideshow)
moved_on=
for _ in $(seq 1 30); do
    sleep 0.5
    capture "$shots/viewer-slideshow-next.png" || fail "screenshot viewer-slideshow-next failed"
    if [ "$(differing_pixels "$first_slide" "$shots/viewer-slideshow-next.png")" -gt 20000 ]; then
        moved_on=1
        break
    fi
done
[ -n "$moved_on" ] || fail "the slideshow (F5) did not move on to the next photo"
key Escape
wait_until 10 is_frame viewer || fail "Escape did not end the slideshow in the viewer"
key Escape
wait_until 10 is_frame library || fail "Escape did not go back to the library"
note "fit != actual size, Ctrl+9 and Zoom In + Zoom Out give the fitted view back, Right/Left page,"
note "the EXIF-rotated photo stands upright; I shows the info panel, F11 full screen, Escape leaves it;"
note "F5 runs a slideshow that moves on by itself, Escape ends it"

step "7b. Filter as you type"
unfiltered=$(stable_shot library-unfiltered)
key ctrl+f
type_text 'photo_3'
# The search field keeps the focus, and its cursor (some 20 pixels) blinks.
filtered=$(stable_shot library-filtered 40)
[ "$(differing_pixels "$unfiltered" "$filtered")" -gt 20000 ] || fail "typing a name did not narrow the grid"
key Escape
cleared=$(stable_shot library-filter-cleared 40)
# The other photos come back (the search field keeps the focus, and the selection is gone).
[ "$(differing_pixels "$filtered" "$cleared")" -gt 20000 ] || fail "Escape did not clear the filter"
note "Ctrl+F and a name narrow the grid to that photo; Escape shows every photo again"

step "8. Export every photo"
export_all_to "$run/exported"
exported_equal_originals "$run/exported" || fail "the exported files differ from the originals"
note "8 files in $run/exported, byte for byte the originals"

step "9. Delete to the Trash, restore from it"
# Delete asks nothing: photo_8.jpg goes to the Trash and leaves the Photos view, row and files kept.
focus "$main"
click_cell 7
key Delete
sleep 0.5
no_other_windows || fail "Delete asked something: $(other_app_windows)"
trashed_is() { count_is "SELECT group_concat(f.fileDisplayName) FROM photo_facts t JOIN encrypted_file_entity f ON f.id = t.photoId WHERE t.trashedAt IS NOT NULL" "$1"; }
wait_until 5 trashed_is photo_8.jpg || fail "Delete did not move photo_8.jpg to the Trash"
count_is 'SELECT count(*) FROM encrypted_file_entity' 8 || fail "a row went with the move to the Trash"
vault_count_is 8 || fail "a vault file went with the move to the Trash"
photos_shot=$(stable_shot photos-without-trashed)
awk -v a="$(region_spread "$photos_shot" "$(($(cell_x 6) - 55))" "$(($(cell_y 6) - 55))" 110 110)" \
    -v b="$(region_spread "$photos_shot" "$(($(cell_x 7) - 55))" "$(($(cell_y 7) - 55))" 110 110)" 'BEGIN { exit !(a > 0.05 && b < 0.01) }' ||
    fail "the Photos view still shows the photo in the Trash (see $photos_shot)"
# The Trash entry lies under the two albums: Photos 66, Favorites 90, Albums 114, then 24 apart.
click_main 63 186
trash_shot=$(stable_shot trash)
awk -v a="$(region_spread "$trash_shot" 251 71 110 110)" -v b="$(region_spread "$trash_shot" 371 71 110 110)" \
    'BEGIN { exit !(a > 0.05 && b < 0.01) }' || fail "the Trash does not show exactly one photo (see $trash_shot)"
# Its context menu: Open, Restore, Delete Permanently.
click_cell 0
click_cell 0 3
menu=$(wait_box 5) || fail "no context menu in the Trash"
key Down Down Return
wait_until 5 window_gone "$menu" || fail "the context menu stayed open"
wait_until 5 trashed_is '' || fail "Restore did not take photo_8.jpg out of the Trash"
count_is "SELECT f.fileDisplayName FROM encrypted_album_file_entity l JOIN encrypted_album_entity a ON a.id = l.albumId JOIN encrypted_file_entity f ON f.id = l.fileId WHERE a.albumName = 'Pets'" photo_8.jpg ||
    fail "photo_8.jpg came back without its album"
click_main 67 66
sleep 0.5
restored_shot=$(stable_shot photos-restored)
awk -v b="$(region_spread "$restored_shot" "$(($(cell_x 7) - 55))" "$(($(cell_y 7) - 55))" 110 110)" 'BEGIN { exit !(b > 0.05) }' ||
    fail "the Photos view does not show the restored photo (see $restored_shot)"
note "Delete moved photo_8.jpg to the Trash without a question; Restore brought it back, album included"

step "9b. Sort by size through the toolbar's menu"
# The photos' own sizes, smallest first; equal sizes would keep the order of names.
by_size=$(sql "SELECT group_concat(fileDisplayName, ' ') FROM (SELECT fileDisplayName FROM encrypted_file_entity ORDER BY fileSize, fileDisplayName, id)")
by_name='photo_1.jpg photo_2.jpg photo_3.jpg photo_4.jpg photo_5.jpg photo_6.jpg photo_7.jpg photo_8.jpg'
[ "$by_size" != "$by_name" ] || fail "the photos' sizes follow their names: sorting by size would show nothing"
[ "$(grid_order "$restored_shot" "$restored_shot")" = "$by_name" ] ||
    fail "the cells of the photos in name order are not told apart (see $restored_shot)"
click_main "$sort_button_x" "$toolbar_y"
menu=$(wait_box 5) || fail "the Sort button did not open its menu"
# By Name, By Date Taken, By Date Added, By File Date, By Size; Ascending, Descending.
key Down Down Down Down Down
wait_until 5 painted "$menu" || fail "the sort menu stays unpainted"
shot library-sort-menu >/dev/null
key Return
wait_until 5 window_gone "$menu" || fail "the sort menu stayed open"
sorted_shot=$(stable_shot library-sorted)
shown=$(grid_order "$sorted_shot" "$restored_shot")
[ "$shown" = "$by_size" ] || fail "the grid shows $shown, not by size: $by_size (see $sorted_shot)"
wait_until 5 grep -q '^sortKey=3$' "$home/.config/LumenCache/IQSettings.ini" ||
    fail "the sort by size was not written to the preferences"
note "Sort > Size orders the grid $by_size, and is kept in the preferences"

step "10. Lock and unlock"
focus "$main"
key ctrl+l
wait_until 5 is_frame other || fail "Ctrl+L did not lock"
grid_shows_photos && fail "thumbnails are visible while locked"
shot unlock >/dev/null
type_text "$password"
key Return
wait_until 10 is_frame library || fail "the password did not unlock"
wait_until 10 grid_shows_photos || fail "the library came back without thumbnails"
note "locked screen shows no photo; the password unlocks"

step "11. Change the password in File > Settings..."
record_before=$(md5sum <"$data/com.lumencache.UD")
click_main 24 12
menu=$(wait_box 5) || fail "the File menu did not open"
# Import..., Import Folder..., Back Up Vault..., Restore from Backup..., Settings...
key Down Down Down Down Down Return
settings=$(wait_window 10 '^Settings$') || fail "Settings... did not open the settings dialog"
wait_until 5 painted "$settings" || fail "the settings dialog stays unpainted"
stable_shot settings >/dev/null
click_at "$settings" 131 94 # Change Password...
change=$(wait_box 10 "$menu" "$settings") || fail "Change Password... did not open its dialog"
focus "$change"
type_text "$password"
key Tab
type_text "$new_password"
key Tab
type_text "$new_password"
key Return
box=$(wait_box 10 "$change" "$menu" "$settings") || fail "no message after changing the password"
# The program answers a successful change with a warning-style box.
icon=$(box_icon "$box")
[ "$icon" != unknown ] || fail "unrecognised box after the password change"
window_gone "$change" || fail "the change-password dialog is still open: the change was refused"
[ "$(md5sum <"$data/com.lumencache.UD")" != "$record_before" ] || fail "the password record did not change"
file_holds_text "$data/com.lumencache.UD" "$new_password" && fail "the record holds the new password"
focus "$box"
key Return
wait_until 5 window_gone "$box" || fail "Return did not close the message"
click_at "$settings" 350 278 # Close
wait_until 5 window_gone "$settings" || fail "Close did not close the settings dialog"
note "new record written ($icon box), dialog closed"

step "12. Quit, restart, unlock with the new password only"
focus "$main"
quit_started=$(date +%s.%N)
key ctrl+q
wait_until 15 app_exited || fail "Ctrl+Q did not end the program"
note "the program ended $(awk -v a="$quit_started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }') s after Ctrl+Q"
wait "$app_pid"
status=$?
[ "$status" -eq 0 ] || fail "the program exited with status $status"
app_pid=
start_app
[ "$(frame_kind)" = other ] || fail "the restart does not ask for the password"
type_text "$password"
key Return
box=$(wait_box 10) || fail "the old password was not refused with a message"
[ "$(box_icon "$box")" = warning ] || fail "the refusal is not a warning"
focus "$box"
key Return
wait_until 5 window_gone "$box" || fail "Return did not close the warning"
is_frame other || fail "the old password opened the library"
# The refused text stays in the field, selected: the next attempt is typed over it.
focus "$main"
type_text "$new_password"
key Return
wait_until 10 is_frame library || fail "the new password did not unlock"
wait_until 10 grid_shows_photos || fail "the library shows no thumbnails after the restart"
count_is 'SELECT count(*) FROM encrypted_file_entity' 8 || fail "photos were lost across the restart"
restarted_shot=$(stable_shot library-restarted)
shown=$(grid_order "$restarted_shot" "$restored_shot")
[ "$shown" = "$by_size" ] || fail "the restart forgot the sort by size: $shown (see $restarted_shot)"
note "old password refused with a warning, new one accepted, 8 photos, still sorted by size"

step "13. A second start hands over to the running copy"
run_app >"$run/second-start.log" 2>&1 &
second_pid=$!
second_exited() { ! kill -0 "$second_pid" 2>/dev/null; }
wait_until 20 second_exited || fail "the second start did not end: $(other_app_windows)"
wait "$second_pid"
status=$?
[ "$status" -eq 0 ] || fail "the second start ended with status $status (see $run/second-start.log)"
app_exited && fail "the running copy ended when a second one started"
no_other_windows || fail "the second start showed a window: $(other_app_windows)"
is_frame library || fail "the running copy left its library"
note "the second start ended with 0 and showed nothing; the running copy was asked to come to the front"

step "14. Export again after the restart; every export equals the originals"
export_all_to "$run/exported-again"
exported_equal_originals "$run/exported" || fail "the first export differs from the originals"
exported_equal_originals "$run/exported-again" || fail "the second export differs from the originals"
vault_count_is 8 || fail "the vault no longer holds 8 photos"
note "both exports byte for byte equal to the originals"

step "15. Import a folder with Ctrl+Shift+O, an album per folder"
tree=$run/folder/Summer
mkdir -p "$tree/Beach" "$tree/.thumbnails"
# Photos of their own (the library's are there already, and a content is stored once).
convert "$photos/photo_1.jpg" -flop "$tree/sea.jpg"
convert "$photos/photo_2.jpg" -flop "jpeg:$tree/Beach/sand" # a picture without an extension
convert "$photos/photo_4.jpg" -flop "$tree/.thumbnails/t.jpg" # hidden: left out
printf 'not a picture\n' >"$tree/Beach/notes.jpg"   # a name is not enough
ln -s "$photos" "$tree/Elsewhere"                  # a link out of the folder: not followed
focus "$main"
key ctrl+shift+o
# Titled by its key while a catalogue lacks the text.
dialog=$(wait_window 10 '^(Import Folder|IDS_IMPORT_FOLDER_TITLE)$') ||
    fail "Ctrl+Shift+O did not open the folder dialog"
focus "$dialog"
type_text "$tree"
key Return
question=$(wait_box 10 "$dialog") || fail "no question after the folder was chosen"
wait_until 5 painted "$question" || fail "the folder question stays unpainted"
shot folder-question >/dev/null
focus "$question"
key space # the album option has the focus
key Return
box=$(wait_import_box "$dialog" "$question") || fail "no message box after the folder import"
progress_note
[ "$(box_icon "$box")" = information ] || fail "the folder import did not end with an information box"
shot folder-imported >/dev/null
focus "$box"
key Return
wait_until 5 window_gone "$box" || fail "Return did not close the information box"
wait_until 10 vault_count_is 10 || fail "the vault holds $(vault_count) photos instead of 10"
count_is "SELECT group_concat(pair, ' ') FROM (SELECT A.albumName || ':' || F.fileDisplayName AS pair FROM encrypted_album_entity A JOIN encrypted_album_file_entity L ON L.albumId = A.id JOIN encrypted_file_entity F ON F.id = L.fileId WHERE A.albumName IN ('Summer', 'Beach') ORDER BY pair)" \
    'Beach:sand Summer:sea.jpg' || fail "the folder's photos are not in their folders' albums: $(sql "SELECT group_concat(albumName) FROM encrypted_album_entity")"
note "2 pictures in, each in its folder's album; the hidden file, the text named .jpg and the link out left out"

step "16. Tools > Check Vault... finds a missing file and removes its entry only when asked"
missing=$(sql "SELECT filePath FROM encrypted_file_entity WHERE fileDisplayName = 'sand'")
rm -f "$missing"
focus "$main"
# The Tools menu's title begins 107 pixels in, after File and View.
tools_menu_x=115
click_main "$tools_menu_x" 12
menu=$(wait_box 5) || fail "the Tools menu did not open"
key Down Return # Check Vault...
box=$(wait_import_box "$menu") || fail "no report after the check"
[ "$(box_icon "$box")" = warning ] || fail "the check did not report the missing file with a warning"
shot check-report >/dev/null
focus "$box"
key Return
question=$(wait_box 10 "$box") || fail "the check did not offer to remove the entry"
focus "$question"
key Return # No, the default
wait_until 5 window_gone "$question" || fail "Return did not answer the question"
count_is "SELECT count(*) FROM encrypted_file_entity" 10 || fail "an entry went although the answer was No"
click_main "$tools_menu_x" 12
menu=$(wait_box 5) || fail "the Tools menu did not open again"
key Down Return
box=$(wait_import_box "$menu") || fail "no report after the second check"
focus "$box"
key Return
question=$(wait_box 10 "$box") || fail "the second check did not offer to remove the entry"
focus "$question"
key alt+y
wait_until 5 window_gone "$question" || fail "Alt+Y did not answer the question"
wait_until 5 count_is "SELECT count(*) FROM encrypted_file_entity WHERE fileDisplayName = 'sand'" 0 ||
    fail "the entry of the missing file stayed although the answer was Yes"
count_is "SELECT count(*) FROM encrypted_file_entity" 9 || fail "the removal took more than the one entry"
note "a warning report; No kept the entry, Yes removed it and only it"

printf '\nPASSED: the whole journey in %s s; screenshots in %s\n' "$(elapsed)" "$shots"
# E2E_DOCS_DIR=docs/screenshots refreshes the README's pictures of the main screens; a large
# one is cut to 256 colours.
if [ -n "${E2E_DOCS_DIR:-}" ]; then
    mkdir -p "$E2E_DOCS_DIR"
    for name in welcome library library-filtered library-sort-menu trash viewer viewer-info viewer-full-screen settings unlock; do
        if [ "$(stat -c %s "$shots/$name.png")" -gt 300000 ]; then
            convert "$shots/$name.png" -dither FloydSteinberg -colors 256 "PNG8:$E2E_DOCS_DIR/$name.png"
        else
            convert "$shots/$name.png" -strip "$E2E_DOCS_DIR/$name.png"
        fi
    done
    echo "screenshots for the documentation: $E2E_DOCS_DIR"
fi
if [ -n "${E2E_KEEP:-}" ]; then
    echo "home kept: $home"
else
    rm -rf "$home"
fi
exit 0
