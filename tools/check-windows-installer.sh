#!/bin/sh
# Checks the Windows installer as a user meets it, in a fresh Wine prefix
# under a private X server: silent install, the installed files, the
# Start-menu shortcut, the .lun association, a project opened through the
# association and computed by the installed calculator (once from a
# writable program folder, once from a read-only one, which runs in
# %LOCALAPPDATA%\Vestrel), then the silent uninstall and what it leaves.
# With the portable zip, also that an unpacked copy computes a table.
#
#   tools/check-windows-installer.sh SETUP.exe [PORTABLE.zip]
#   CHECK_SHOTS=folder    keeps screenshots of the main window, its about box
#                         and the result window of each run there
#
# Needs wine32 (the installer is a 32-bit NSIS program), Xvfb, xdotool.
# Exits non-zero with a one-line reason on the first failure.
set -eu
[ $# -ge 1 ] || { echo "usage: $0 SETUP.exe [PORTABLE.zip]" >&2; exit 2; }
setup=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
zip=""
[ $# -ge 2 ] && zip=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
shots=""
[ -n "${CHECK_SHOTS:-}" ] && shots=$(mkdir -p "$CHECK_SHOTS" && cd "$CHECK_SHOTS" && pwd)
started=$(date +%s)

fail() {
    echo "check-windows-installer: $*" >&2
    exit 1
}
[ -f "$setup" ] || fail "no installer $setup"

scratch=$(mktemp -d)
# Without winemenubuilder: it would copy the Start menu and the file type
# into this machine's own desktop menus.
export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d"
xvfb=""
locked=""
cleanup() {
    wineserver -k 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    [ -n "$locked" ] && unlock "$locked"
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

# Root writes into any folder whatever its mode: the immutable flag stops it.
lock() {
    if [ "$(id -u)" -eq 0 ]; then
        chattr +i "$1" 2>/dev/null || fail "cannot make the program folder read-only (chattr +i; the file system must support it)"
    else
        chmod a-w "$1"
    fi
    locked=$1
}
unlock() {
    if [ "$(id -u)" -eq 0 ]; then chattr -i "$1"; else chmod u+w "$1"; fi
    locked=""
}

windows_path() {
    printf 'Z:%s' "$1" | tr / '\134'
}

# --- a private X server and a fresh prefix ---
Xvfb -displayfd 3 -screen 0 1200x900x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
[ -s "$scratch/display" ] || fail "Xvfb did not start"
DISPLAY=":$(cat "$scratch/display")"
export DISPLAY
mkdir -p "$WINEPREFIX"
# One server and one set of system processes for every step.
wineserver -p || fail "wineserver did not start"
wineboot -i >/dev/null 2>&1 || fail "wineboot could not make a prefix"

drive_c=$WINEPREFIX/drive_c
program=$drive_c/Program\ Files/Vestrel
menu=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Vestrel
local_data=$(find "$drive_c/users" -mindepth 2 -maxdepth 3 -type d -path '*/AppData/Local' | head -n 1)
[ -n "$local_data" ] || fail "the prefix has no AppData\\Local"

# A code-page-1251 project under a name with a blank and Cyrillic letters:
# the association's command must hand it on as one argument.
project="$scratch/Проба проекта.lun"
printf '[data]\nnick=Проба\ndate=12 03 1975\ntime=14 30\ntimezone=3\ncity=Москва\nshirota=55 45\ndolgota=37 37\nmonths=1\nprogressii=0\n' \
    | iconv -f UTF-8 -t CP1251 >"$project"

# Starts a Windows program in the background, for at most 90 s.
launch() {
    timeout 90 wine "$@" >/dev/null 2>&1 &
    launched=$!
}

# Waits for the program that launch started; fails unless it ended by itself
# with status 0.
wait_ended() {
    status=0
    wait "$launched" || status=$?
    [ "$status" -ne 124 ] || fail "$1: the front end did not end"
    [ "$status" -eq 0 ] || fail "$1: the front end ended with status $status"
}

# Waits for a shown top-level window of that exact title; prints its id.
# A search fails outright when a window vanishes under it: searched again.
wait_window() {
    for _ in $(seq 600); do
        found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        [ -n "$found" ] && echo "$found" && return 0
        sleep 0.1
    done
    return 1
}

# Waits until no shown window has that title.
wait_gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}

# With CHECK_SHOTS: the main window, then its about box (F1; the same
# title, so the other window of that name), each once it has been drawn.
shoot_main_and_about() {
    sleep 1
    import -window "$main" "$shots/$2-main.png"
    xdotool windowfocus --sync "$main" key F1
    about=""
    for _ in $(seq 100); do
        about=$(xdotool search --onlyvisible --name '^Vestrel$' 2>/dev/null | grep -v "^$main\$" | head -n 1) || true
        [ -n "$about" ] && break
        sleep 0.1
    done
    [ -n "$about" ] || fail "$1: F1 opened no about box"
    sleep 1
    import -window "$about" "$shots/$2-about.png"
    xdotool windowfocus --sync "$about" key Escape
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name '^Vestrel$' 2>/dev/null | grep -qv "^$main\$" || return 0
        sleep 0.1
    done
    fail "$1: the about box does not close"
}

# The front end reports a project it opened in a message box: OK closes it,
# F9 computes, and the result window must open (a missing calculator or a
# failed run shows a message box instead). Escape closes the result window,
# Alt+F4 the main window, and the program must end.
# The programs speak the language of Wine's locale (English for C, Russian
# for ru_RU): either title is theirs.
opened_title='(Готово. Проект открыт|Done. The project is open)'
result_title='(Результат расчёта лунных дней|Lunar days calculated)'
compute_table() {
    opened=$(wait_window "$opened_title") || true
    [ -n "$opened" ] || fail "$1: the project was not opened"
    xdotool windowfocus --sync "$opened" key Return
    wait_gone "$opened_title" || fail "$1: the message box does not close"
    main=$(wait_window Vestrel) || true
    [ -n "$main" ] || fail "$1: no main window"
    [ -n "$shots" ] && shoot_main_and_about "$1" "$2"
    xdotool windowfocus --sync "$main" key F9
    result=$(wait_window "$result_title") || true
    [ -n "$result" ] || fail "$1: F9 opened no result window"
    if [ -n "$shots" ]; then
        sleep 1
        import -window "$result" "$shots/$2-result.png"
    fi
    xdotool windowfocus --sync "$result" key Escape
    wait_gone "$result_title" || fail "$1: the result window does not close"
    xdotool windowfocus --sync "$main" key alt+F4
    wait_ended "$1"
}

# A finished run removes its folder (only a killed one leaves it, and the
# uninstaller then removes it).
check_run_folders() {
    leftover=$(find "$1" -mindepth 1 -maxdepth 1 -name 'run-*' | head -n 1)
    [ -z "$leftover" ] || fail "$2: a finished run left $(basename "$leftover")"
}

# --- the portable zip: any folder will do ---
if [ -n "$zip" ]; then
    unzip -q "$zip" -d "$scratch/portable" || fail "cannot unpack $zip"
    [ -f "$scratch/portable/vestrel.exe" ] || fail "zip: no vestrel.exe at its top"
    launch "$(windows_path "$scratch/portable/vestrel.exe")" "$(windows_path "$project")"
    compute_table "zip" zip
    [ ! -e "$local_data/Vestrel" ] || fail "zip: ran in AppData\\Local though its folder is writable"
    check_run_folders "$scratch/portable" zip
fi

# --- silent install to the default folder, then again over it: the second
# run first removes the first through its uninstaller ---
for pass in install reinstall; do
    wine "$(windows_path "$setup")" /S >/dev/null 2>&1 || fail "$pass: the installer failed"
    [ -f "$program/vestrel.exe" ] || fail "$pass: nothing installed in Program Files\\Vestrel"
done
for f in vestrel.exe mirzel.exe Uninstall.exe qt.conf copyright.txt \
    Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll \
    libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll \
    platforms/qwindows.dll styles/qwindowsvistastyle.dll translations/qtbase_ru.qm; do
    [ -f "$program/$f" ] || fail "not installed: $f"
done
# The installer and the zip ship the same tree. Each packaging strips the
# programs and DLLs afresh, which stamps their PE headers with its own time:
# those are compared by size, the other files byte for byte.
if [ -n "$zip" ]; then
    (cd "$scratch/portable" && find . -type f | sort) >"$scratch/zip-files"
    (cd "$program" && find . -type f ! -name Uninstall.exe | sort) >"$scratch/installed-files"
    cmp -s "$scratch/zip-files" "$scratch/installed-files" \
        || fail "installed files differ from the zip's: $(diff "$scratch/zip-files" "$scratch/installed-files" | sed -n 2p)"
    while read -r f; do
        case "$f" in
        *.dll | *.exe)
            [ "$(wc -c <"$scratch/portable/$f")" -eq "$(wc -c <"$program/$f")" ] ;;
        *) cmp -s "$scratch/portable/$f" "$program/$f" ;;
        esac || fail "installed $f differs from the zip's"
    done <"$scratch/zip-files"
fi

[ -f "$menu/Vestrel.lnk" ] || fail "no Start-menu shortcut Vestrel.lnk"
[ -f "$menu/Uninstall.lnk" ] || fail "no Start-menu shortcut Uninstall.lnk"

query() {
    wine reg query "$1" /ve 2>/dev/null | tr -d '\r' | sed -n 's/^ *(Default) *REG_[A-Z_]* *//p'
}
[ "$(query 'HKCR\.lun')" = Vestrel.Project ] || fail ".lun is not associated with Vestrel.Project"
command=$(query 'HKCR\Vestrel.Project\shell\open\command')
[ "$command" = '"C:\Program Files\Vestrel\vestrel.exe" "%1"' ] \
    || fail "open command of .lun files is: $command"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vestrel'
wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "no uninstall entry $uninstall_key"

grep -aq 'C:\\Program Files\\Vestrel\\vestrel.exe' "$menu/Vestrel.lnk" \
    || fail "the Start-menu shortcut does not name the installed vestrel.exe"

# --- the shortcut and the association start the installed front end ---
launch start /wait /unix "$menu/Vestrel.lnk"
main=$(wait_window Vestrel) || true
[ -n "$main" ] || fail "the Start-menu shortcut opened no main window"
xdotool windowfocus --sync "$main" key alt+F4
wait_ended "Start-menu shortcut"

# The association as Explorer uses it: ShellExecute on the document.
launch start /wait /unix "$project"
compute_table "installed" installed
# Opening a project puts it first in the recent list of vestrel.ini.
ini=$(find "$drive_c/users" -name vestrel.ini | head -n 1)
[ -n "$ini" ] || fail "opening the project wrote no vestrel.ini"
grep -q 'Проба проекта.lun' "$ini" || fail "the project opened through .lun is not in $ini"
[ ! -e "$local_data/Vestrel" ] || fail "ran in AppData\\Local though Program Files\\Vestrel is writable"
check_run_folders "$program" installed

# A read-only program folder, as Program Files is for a user.
lock "$program"
launch start /wait /unix "$project"
compute_table "read-only program folder" read-only
unlock "$program"
[ -d "$local_data/Vestrel" ] || fail "read-only program folder: the run did not use AppData\\Local\\Vestrel"
check_run_folders "$local_data/Vestrel" "read-only program folder"

# --- silent uninstall: it copies itself away, returns at once, and the copy
# removes the program folder late, the shortcuts and the vendor's key last ---
wine "C:\\Program Files\\Vestrel\\Uninstall.exe" /S >/dev/null 2>&1 || fail "the uninstaller failed"
for _ in $(seq 300); do
    [ -e "$program" ] || [ -e "$menu" ] || break
    sleep 0.1
done
if [ -e "$program" ]; then
    fail "uninstall left Program Files\\Vestrel: $(cd "$program" && find . -mindepth 1 | head -n 3 | tr '\n' ' ')"
fi
[ ! -e "$menu" ] || fail "uninstall left the Start-menu folder"
for key in 'HKCR\.lun' 'HKCR\Vestrel.Project' "$uninstall_key" \
    'HKLM\Software\Lunar days developers'; do
    for _ in $(seq 20); do
        wine reg query "$key" >/dev/null 2>&1 || continue 2
        sleep 0.1
    done
    fail "uninstall left the key $key"
done
# Any other trace in either registry view: the server writes the registry
# out as it ends.
wineserver -k
wineserver -w
left=$(grep -i -h 'vestrel\|lunar days' "$WINEPREFIX"/*.reg | head -n 3 | tr '\n' ' ')
[ -z "$left" ] || fail "uninstall left in the registry: $left"

echo "installer checked in $(($(date +%s) - started)) s"
