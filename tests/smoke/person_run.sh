#!/usr/bin/env bash
# A person's run of Quorvelle: starts the real program in a private X server with a window
# manager and drives it with the mouse and the keyboard, from choosing a folder to Quit; the
# dialogs are answered and the menus opened from the keyboard. It checks
# what a person would: the windows that appear, by name, the progress bar after a batch that
# stopped half-way, the message of a batch stopped by an entry named like markup (copied with
# Ctrl+C and pasted as the next text to append), the message and the empty bar after a batch
# whose listed files were all removed, and the files on disk. Every step leaves a
# screenshot in the output folder; every wait has a deadline.
#
# Usage: person_run.sh QUORVELLE_BINARY OUTPUT_FOLDER
set -euo pipefail

if (($# != 2)); then
    echo "usage: $0 QUORVELLE_BINARY OUTPUT_FOLDER" >&2
    exit 2
fi
binary=$(realpath -- "$1")
shots=$(realpath -m -- "$2")

wait_seconds=20
main_title="Quorvelle"
folder_dialog_title="^Find Directory"
file_type="csv"
append_text="Appended by a person's run
second line"

# Controls in window coordinates (left, top, width, height); the content area begins below the
# menu bar.
select_folder=(30 135 172 20)
file_type_field=(98 168 39 24)
append_field=(29 255 435 181)
batch_append=(264 448 200 20)
progress_bar=(485 451 195 18)
content_height=500

started=${EPOCHREALTIME//[!0-9]/}
work=""
xvfb_pid=""
wm_pid=""
app_pid=""
display=""
main_window=""
message=""
menu_height=0
shot_number=0

log() {
    local now=${EPOCHREALTIME//[!0-9]/}
    local ms=$(((now - started) / 1000))
    printf 'person_run [%3d.%03ds] %s\n' $((ms / 1000)) $((ms % 1000)) "$*"
}

fail() {
    local window
    log "FAILED: $*"
    if [[ -n $display ]]; then
        timeout 10 import -display "$display" -window root "$shots/failure.png" 2>/dev/null || true
        log "screen at the failure: $shots/failure.png"
        log "windows on show:"
        for window in $(xdo search --onlyvisible --name '.' 2>/dev/null); do
            echo "    $window '$(xdo getwindowname "$window" 2>/dev/null)'" >&2
        done
    fi
    if [[ -n $work && -s $work/quorvelle.log ]]; then
        log "the program's output:"
        sed 's/^/    /' "$work/quorvelle.log" >&2
    fi
    exit 1
}

# stop PID: ends a process that this script started, asking first and forcing after 5 s.
stop() {
    local pid=$1 tenths
    kill "$pid" 2>/dev/null || return 0
    for ((tenths = 0; tenths < 50; tenths++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

# Ends what this script started, and removes its scratch folder, whatever state the run is in.
clean_up() {
    set +e
    local pid
    for pid in "$app_pid" "$wm_pid" "$xvfb_pid"; do
        [[ -n $pid ]] && stop "$pid"
    done
    [[ -n $work ]] && rm -rf "$work"
    return 0
}
trap clean_up EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# xdotool, but never blocking for long: "windowactivate --sync" waits for ever when the window
# manager does not comply.
xdo() {
    timeout 10 xdotool "$@"
}

app_running() {
    [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null
}

# until_true WHAT COMMAND...: runs COMMAND until it succeeds, for at most $wait_seconds; fails
# the run when the time is up, or at once if the program has ended meanwhile.
until_true() {
    local what=$1
    shift
    local deadline=$((${EPOCHREALTIME//[!0-9]/} + wait_seconds * 1000000))
    until "$@"; do
        if [[ -n $app_pid ]] && ! app_running; then
            "$@" && return 0
            fail "the program ended while waiting for $what"
        fi
        if ((${EPOCHREALTIME//[!0-9]/} >= deadline)); then
            fail "no $what within ${wait_seconds}s"
        fi
        sleep 0.1
    done
}

shot() {
    shot_number=$((shot_number + 1))
    local file
    printf -v file '%s/%02d-%s.png' "$shots" "$shot_number" "$1"
    timeout 10 import -display "$display" -window root "$file"
    log "screenshot $(basename "$file")"
}

# Lets the program repaint after an action whose result is only seen on screen.
settle() {
    sleep 0.3
}

# Without the tools there is no run to make: the run ends as skipped (exit 77, CTest's
# SKIP_RETURN_CODE) and says why, so that ctest passes on a desktop that lacks them.
# scripts/test installs them and fails on any skipped test.
require_tools() {
    local tool missing=()
    for tool in Xvfb openbox xdotool xprop import timeout; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    if ((${#missing[@]} > 0)); then
        log "SKIPPED: missing ${missing[*]} (scripts/setup test installs them)"
        exit 77
    fi
    [[ -x $binary ]] || fail "no program at $binary"
}

# The folder a person works on, and the same folder as it must look after the batch.
make_folders() {
    folder="$work/home/Letters to append"
    mkdir -p "$folder/nested"
    printf 'alpha\n' >"$folder/a.csv"
    : >"$folder/empty.csv"
    printf 'LOUD' >"$folder/SHOUT.CSV"
    printf 'no dot\r\n' >"$folder/tablecsv"
    printf 'keep me\n' >"$folder/notes.txt"
    printf 'backup\n' >"$folder/a.csv.bak"
    printf 'read me\n' >"$folder/README"
    printf 'deep\n' >"$folder/nested/deep.csv"
    # A folder whose name ends in the file type stops the batch half-way: 5 of the 9 entries.
    mkdir -p "$folder/half.csv"

    original="$work/original"
    cp -a "$folder" "$original"

    # The files before the subfolder have the text; the person then moves it out of the folder.
    stopped="$work/stopped"
    cp -a "$folder" "$stopped"
    local name
    for name in SHOUT.CSV a.csv empty.csv; do
        printf '%s' "$append_text" >>"$stopped/$name"
    done

    expected="$work/expected"
    cp -a "$stopped" "$expected"
    rmdir "$expected/half.csv"
    printf '%s' "$append_text" >>"$expected/tablecsv"

    # A subfolder whose name looks like markup stops a batch at once; its message names it.
    markup_folder="$work/home/Names like markup"
    markup_name="<b>x.csv"
    mkdir -p "$markup_folder/$markup_name"
    printf 'plain\n' >"$markup_folder/plain.csv"

    # A folder whose listed files are all removed before Batch Append.
    emptied_folder="$work/home/Emptied since listed"
    mkdir -p "$emptied_folder"
    printf 'one\n' >"$emptied_folder/gone-1.csv"
    printf 'two\n' >"$emptied_folder/gone-2.csv"
}

folder_is() {
    diff -r "$1" "$folder" >"$work/diff.txt" 2>&1
}

expect_folder() {
    local what=$1 tree=$2
    if ! folder_is "$tree"; then
        sed 's/^/    /' "$work/diff.txt" >&2
        fail "the folder is not $what"
    fi
    log "the folder is $what"
}

start_x_server() {
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    until_true "X server" grep -q '[0-9]' "$work/display"
    display=":$(tr -dc '0-9' <"$work/display")"
    export DISPLAY=$display
    log "X server on $display"

    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    until_true "window manager" window_manager_running
    log "window manager running"
}

window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

start_program() {
    mkdir -p "$work/runtime"
    chmod 700 "$work/runtime"
    # A fresh home keeps the folder dialog's remembered state out of the run and the person's own.
    # A session bus that is not there stops the bus library from launching one of its own, which
    # would outlive the run (and leaks a buffer that the leak checker reports).
    local environment=(
        HOME="$work/home"
        XDG_CONFIG_HOME="$work/home/.config"
        XDG_CACHE_HOME="$work/home/.cache"
        XDG_DATA_HOME="$work/home/.local/share"
        XDG_RUNTIME_DIR="$work/runtime"
        DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
        QT_QPA_PLATFORM=xcb
    )
    (cd "$work/home" && exec env -u SESSION_MANAGER "${environment[@]}" "$binary") \
        >"$work/quorvelle.log" 2>&1 &
    app_pid=$!
}

find_main_window() {
    main_window=$(xdo search --onlyvisible --name "^${main_title}\$" 2>/dev/null | head -n 1)
    [[ -n $main_window ]]
}

is_dialog() {
    xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_NET_WM_WINDOW_TYPE_DIALOG'
}

# dialog_named PATTERN [EXCEPT]: the id of a dialog on show whose name matches, other than the
# main window and EXCEPT.
dialog_named() {
    local window
    for window in $(xdo search --onlyvisible --name "$1" 2>/dev/null); do
        [[ $window == "$main_window" || $window == "${2:-}" ]] && continue
        is_dialog "$window" && echo "$window" && return 0
    done
    return 1
}

has_dialog() {
    dialog_named "$@" >/dev/null
}

no_dialog() {
    ! has_dialog "$@"
}

window_gone() {
    ! xdo getwindowname "$1" >/dev/null 2>&1 || ! window_mapped "$1"
}

window_mapped() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'
}

is_active() {
    [[ $(xdo getactivewindow 2>/dev/null) == "$1" ]]
}

activate() {
    xdo windowactivate --sync "$1" >/dev/null 2>&1 || true
    until_true "window $1 to become active" is_active "$1"
}

# click_control LEFT TOP WIDTH HEIGHT: a click in the middle of a control of the main window;
# the pointer then rests on the empty backdrop, where no help tag opens.
click_control() {
    local x=$(($1 + $3 / 2)) y=$((menu_height + $2 + $4 / 2))
    activate "$main_window"
    xdo mousemove --window "$main_window" "$x" "$y" click 1
    xdo mousemove --window "$main_window" 400 $((menu_height + 20))
}

# bar_filled_to VALUE MAXIMUM: whether the progress bar, as drawn in the main window, is filled
# from the left to VALUE/MAXIMUM of its width: inside its frame, each column is filled or empty from top to
# bottom, filled left of the edge and empty right of it (within 3 columns). Says what is wrong.
bar_filled_to() {
    local x=${progress_bar[0]} y=$((menu_height + progress_bar[1]))
    local width=${progress_bar[2]} height=${progress_bar[3]}
    timeout 10 import -window "$main_window" -crop "${width}x${height}+${x}+${y}" -depth 8 \
        "txt:$work/bar.txt" || return 1
    awk -v fraction="$(awk -v v="$1" -v m="$2" 'BEGIN { print v / m }')" -v width="$width" -v height="$height" '
        function distance(a, b,   i, sum, pa, pb) {
            split(a, pa, ","); split(b, pb, ",")
            for (i = 1; i <= 3; i++) sum += (pa[i] > pb[i] ? pa[i] - pb[i] : pb[i] - pa[i])
            return sum
        }
        /^[0-9]+,[0-9]+:/ {
            split($1, at, /[,:]/)
            colour = $2; gsub(/[()]/, "", colour)
            split(colour, channels, ",")
            pixel[at[1], at[2]] = channels[1] "," channels[2] "," channels[3]
        }
        END {
            margin = 3; tolerance = 3
            edge = margin + fraction * (width - 2 * margin)
            for (y = margin; y < height - margin; y++) {
                full = pixel[margin, y]; empty = pixel[width - 1 - margin, y]
                if (distance(full, empty) < 60) {
                    printf "row %d: the filled and the empty end look alike (%s, %s)\n", y, full, empty
                    exit 1
                }
                for (x = margin; x < width - margin; x++) {
                    if (x >= edge - tolerance && x <= edge + tolerance) continue
                    filled = distance(pixel[x, y], full) < distance(pixel[x, y], empty)
                    if (filled != (x < edge)) {
                        printf "pixel %d,%d is %s (edge at %.1f)\n", x, y, filled ? "filled" : "empty", edge
                        exit 1
                    }
                }
            }
        }' "$work/bar.txt" >"$work/bar-check.txt"
}

expect_bar() {
    if ! bar_filled_to "$1" "$2"; then
        sed 's/^/    /' "$work/bar-check.txt" >&2
        fail "the progress bar is not filled from the left to $1/$2 of its width"
    fi
    log "the progress bar is filled from the left to $1/$2 of its width"
}

# type_text TEXT: types TEXT, pressing Return for each line break (xdotool would send Linefeed,
# which no text field takes as a new line).
type_text() {
    local lines=() i
    mapfile -t lines <<<"$1"
    for i in "${!lines[@]}"; do
        ((i == 0)) || xdo key Return
        xdo type --delay 20 "${lines[i]}"
    done
}

# replace_text CONTROL... TEXT: clicks into a text control, selects all of it and types TEXT.
replace_text() {
    click_control "${@:1:4}"
    xdo key ctrl+a
    type_text "${*: -1}"
}

# A menu is a window of the program that the window manager does not frame. (Its window type
# says MENU only the first time it shows.)
menu_open() {
    local window
    for window in $(xdo search --onlyvisible --classname '^quorvelle$' 2>/dev/null); do
        xwininfo -id "$window" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
    done
    return 1
}

menu_closed() {
    ! menu_open
}

program_ended() {
    ! app_running
}

# choose_folder FOLDER: "Select Folder", and FOLDER typed into the folder dialog.
choose_folder() {
    click_control "${select_folder[@]}"
    local dialog
    until_true "folder dialog" has_dialog "$folder_dialog_title"
    dialog=$(dialog_named "$folder_dialog_title")
    log "folder dialog '$(xdo getwindowname "$dialog")'"
    activate "$dialog"
    type_text "$1"
    settle
    shot "folder-dialog"
    xdo key Return
    until_true "folder dialog to close" window_gone "$dialog"
    settle
    no_dialog "^${main_title}\$" || fail "a message appeared while listing the folder"
}

# answer_yes WHAT: answers the confirmation on show with Yes, then waits for the message WHAT
# that follows and makes it the active window, as $message.
answer_yes() {
    local confirmation
    until_true "confirmation" has_dialog "^${main_title}\$"
    confirmation=$(dialog_named "^${main_title}\$")
    activate "$confirmation"
    shot "confirmation"
    xdo key alt+y
    until_true "confirmation to close" window_gone "$confirmation"
    until_true "$1" has_dialog "^${main_title}\$" "$confirmation"
    message=$(dialog_named "^${main_title}\$" "$confirmation")
    activate "$message"
}

# close_message WHAT: closes the active message $message with Return.
close_message() {
    xdo key Return
    until_true "$1 to close" window_gone "$message"
    settle
}

# bar_empty: whether the progress bar is drawn empty: each row inside its frame one colour, with
# no part filled and no busy pattern. Says what is wrong.
bar_empty() {
    local x=${progress_bar[0]} y=$((menu_height + progress_bar[1]))
    local width=${progress_bar[2]} height=${progress_bar[3]}
    timeout 10 import -window "$main_window" -crop "${width}x${height}+${x}+${y}" -depth 8 \
        "txt:$work/bar.txt" || return 1
    awk -v width="$width" -v height="$height" '
        /^[0-9]+,[0-9]+:/ {
            split($1, at, /[,:]/)
            colour = $2; gsub(/[()]/, "", colour)
            split(colour, channels, ",")
            pixel[at[1], at[2]] = channels[1] + channels[2] + channels[3]
        }
        END {
            margin = 3
            for (y = margin; y < height - margin; y++)
                for (x = margin; x < width - margin; x++) {
                    difference = pixel[x, y] - pixel[margin, y]
                    if (difference > 45 || difference < -45) {
                        printf "pixel %d,%d differs from the row'"'"'s first by %d\n", x, y, difference
                        exit 1
                    }
                }
        }' "$work/bar.txt" >"$work/bar-check.txt"
}

# Every listed file removed before Batch Append: the closing message names both, the window is
# empty again and its bar drawn empty. The person copies the message, lists the folder again
# with a new file in it and appends the message to that file, which then shows what it said.
emptied_folder_round() {
    choose_folder "$emptied_folder"
    shot "emptied-listing"
    rm "$emptied_folder"/gone-*.csv
    click_control "${batch_append[@]}"
    answer_yes "'Process completed!' naming the removed files"
    shot "emptied-completed"
    xdo key ctrl+c
    close_message "'Process completed!' naming the removed files"
    shot "emptied-reset"
    if ! bar_empty; then
        sed 's/^/    /' "$work/bar-check.txt" >&2
        fail "the progress bar is not drawn empty after the batch"
    fi
    log "the progress bar is drawn empty"

    : >"$emptied_folder/record.csv"
    choose_folder "$emptied_folder"
    click_control "${append_field[@]}"
    xdo key ctrl+a ctrl+v
    click_control "${batch_append[@]}"
    answer_yes "'Process completed!' after recording the message"
    close_message "'Process completed!'"
    local said
    said=$(cat "$emptied_folder/record.csv")
    [[ $said == 'Process completed!'$'\n''2 listed entries were no longer in the folder and got nothing: "gone-1.csv", "gone-2.csv".' ]] ||
        fail "the closing message does not name the removed files: '$said'"
    [[ ! -e $emptied_folder/gone-1.csv && ! -e $emptied_folder/gone-2.csv ]] ||
        fail "a removed file was made again"
    log "the closing message named both removed files"
}

# A batch stopped by a subfolder named "<b>x.csv": the message names it as it is, never as
# markup. The person copies the message (Ctrl+C), pastes it as the text to append, moves the
# subfolder out and appends: the file then holds the message as the box held it.
markup_name_round() {
    choose_folder "$markup_folder"
    shot "markup-listing"
    click_control "${batch_append[@]}"
    answer_yes "'Batch Append stopped' at '$markup_name'"
    shot "markup-stopped"
    xdo key ctrl+c
    close_message "'Batch Append stopped' at '$markup_name'"

    click_control "${append_field[@]}"
    xdo key ctrl+a ctrl+v
    settle
    shot "markup-message-pasted"
    rmdir "$markup_folder/$markup_name"
    click_control "${batch_append[@]}"
    answer_yes "'Process completed!' after the markup round"
    close_message "'Process completed!'"

    local copied
    copied=$(cat "$markup_folder/plain.csv" && printf .)
    copied=${copied%.}
    [[ $copied == $'plain\n'* ]] || fail "plain.csv lost its first line"
    copied=${copied#$'plain\n'}
    [[ $copied == *"\"$markup_name\""* ]] ||
        fail "the message does not name \"$markup_name\" as it is: '$copied'"
    [[ $copied == *$'\n'* ]] || fail "the message lost its line breaks: '$copied'"
    log "the message named \"$markup_name\" as it is, on $(wc -l <<<"$copied") lines"
}

run() {
    log "program: $binary"
    log "screenshots: $shots"

    start_program
    until_true "window named '$main_title'" find_main_window
    activate "$main_window"
    local height
    height=$(xwininfo -id "$main_window" | awk '/Height:/ { print $2 }')
    menu_height=$((height - content_height))
    ((menu_height > 0)) || fail "the window is $height high: no room for the menu bar"
    log "window $main_window '$main_title' is up; its menu bar is ${menu_height}px high"
    shot "window"

    replace_text "${file_type_field[@]}" "$file_type"
    settle
    shot "file-type"

    choose_folder "$folder"
    shot "listing"

    replace_text "${append_field[@]}" "$append_text"
    settle
    shot "append-text"

    # Alt+F opens the File menu from the append text and types nothing into it.
    xdo key alt+f
    until_true "File menu from Alt+F" menu_open
    settle
    shot "file-menu-from-alt-f"
    # The first Escape closes the menu and leaves its title marked on the bar; the second gives
    # the keyboard back to the append text.
    xdo key Escape
    until_true "File menu to close" menu_closed
    xdo key Escape

    # Tab leaves the append text for "Batch Append", and Return presses it.
    xdo key Tab
    xdo key Return
    until_true "confirmation" has_dialog "^${main_title}\$"
    local confirmation
    confirmation=$(dialog_named "^${main_title}\$")
    activate "$confirmation"
    shot "confirmation"
    expect_folder "untouched before the answer" "$original"
    xdo key alt+y

    until_true "confirmation to close" window_gone "$confirmation"
    until_true "'Batch Append stopped'" has_dialog "^${main_title}\$" "$confirmation"
    message=$(dialog_named "^${main_title}\$" "$confirmation")
    activate "$message"
    shot "stopped"
    expect_folder "appended up to the subfolder" "$stopped"
    close_message "'Batch Append stopped'"
    shot "stopped-half-way"
    expect_bar 5 9

    mv "$folder/half.csv" "$work/"
    click_control "${batch_append[@]}"
    answer_yes "'Process completed!'"
    shot "completed"
    expect_folder "appended exactly where the file type matches" "$expected"
    close_message "'Process completed!'"
    shot "reset"

    markup_name_round
    emptied_folder_round

    activate "$main_window"
    xdo key F10
    until_true "File menu from F10" menu_open
    settle
    shot "file-menu"
    xdo key Down Return
    until_true "About message" has_dialog "^${main_title}\$"
    message=$(dialog_named "^${main_title}\$")
    activate "$message"
    shot "about"
    close_message "About message"

    activate "$main_window"
    xdo key ctrl+q
    until_true "program to end after Quit" program_ended
    local status=0
    wait "$app_pid" || status=$?
    app_pid=""
    shot "quit"
    ((status == 0)) || fail "the program ended with status $status"
    expect_folder "still as the batch left it" "$expected"
    log "PASSED"
}

mkdir -p "$shots"
rm -f "$shots"/*.png
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvelle-person-run.XXXXXX")
require_tools
make_folders
start_x_server
run
