#!/usr/bin/env bash
# Under openbox at several screen scales, with the main window at its first
# place and moved to the screen's right edge, its bottom edge and its
# bottom-right corner: both tool windows' frames lie wholly on the screen, and
# each one that fits beside or below the main window opens exactly there (the
# palette's left edge on the main window's right edge, the tops level; the
# overview's left edge level with the main window's, its top on the main
# window's bottom edge). Each of the three windows tells the manager that its
# size is fixed (minimum = maximum = its size), so that the manager offers no
# maximising. Saves a screenshot of each case into SHOTS_DIR when
# given.
#
# Usage: tool_windows_on_screen.sh KVDEDIT EXAMPLES_DIR [SHOTS_DIR]
set -euo pipefail

kvdedit=$1
examples=$2
shots=${3:-}
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/editor_actions.sh"

start_x_server openbox
cp -r "$examples" "$work/maps"
cd "$work/maps"
read -r screen_width screen_height < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')

on_screen() {
    [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ "$3" -le "$screen_width" ] && [ "$4" -le "$screen_height" ]
}

# Whether the tool window (left top right bottom) lies on the screen, and
# exactly at (want_left, want_top) when a frame of its size fits there.
placed_right() {
    local left=$1 top=$2 right=$3 bottom=$4 want_left=$5 want_top=$6
    on_screen "$left" "$top" "$right" "$bottom" || return 1
    if on_screen "$want_left" "$want_top" $((want_left + right - left)) $((want_top + bottom - top)); then
        near "$left" "$want_left" && near "$top" "$want_top"
    fi
}

windows_placed_right() {
    read_frames
    placed_right "$parts_left" "$parts_top" "$parts_right" "$parts_bottom" "$main_right" "$main_top" &&
        placed_right "$overview_left" "$overview_top" "$overview_right" "$overview_bottom" \
            "$main_left" "$main_bottom"
}

# Whether the window's size hints fix it at its own size, and the manager
# allows no maximising.
fixed_size_told() {
    local hints width height
    hints=$(xprop -id "$1" WM_NORMAL_HINTS _NET_WM_ALLOWED_ACTIONS)
    read -r _ _ width height < <(window_area "$1")
    grep -q "minimum size: $width by $height" <<<"$hints" &&
        grep -q "maximum size: $width by $height" <<<"$hints" &&
        ! grep -q MAXIMIZE <<<"$hints"
}

# Moves the main window's frame to where it touches the named edges.
move_main() {
    local where=$1 left top right bottom width height x y
    read -r left top right bottom < <(outer_rect "$main")
    width=$((right - left))
    height=$((bottom - top))
    x=$left
    y=$top
    case $where in
        first) return ;;
        right) x=$((screen_width - width)) ;;
        bottom) y=$((screen_height - height)) ;;
        corner)
            x=$((screen_width - width))
            y=$((screen_height - height))
            ;;
    esac
    # xdotool places the window's own area; the frame's corner is wanted there.
    local area_left area_top
    read -r area_left area_top _ < <(window_area "$main")
    xdotool windowmove --sync "$main" $((x + area_left - left)) $((y + area_top - top)) || true
    local end=$((SECONDS + 10))
    until read -r left top right bottom < <(outer_rect "$main") && near "$left" "$x" && near "$top" "$y"; do
        [ $SECONDS -lt $end ] || fail "the main window did not move to $x, $y: at $left, $top"
        sleep 0.1
    done
}

cases=0
for scale in 1 1.5 2; do
    for where in first right bottom corner; do
        QT_SCALE_FACTOR=$scale start_editor
        wait_main
        move_main "$where"
        open_palette
        open_overview
        end=$((SECONDS + 10))
        until windows_placed_right; do
            [ $SECONDS -lt $end ] || fail "scale $scale, main window at $where: $seen"
            sleep 0.1
        done
        for window in "$main" "$palette" "$overview"; do
            fixed_size_told "$window" ||
                fail "scale $scale: window $window: $(xprop -id "$window" WM_NORMAL_HINTS _NET_WM_ALLOWED_ACTIONS)"
        done
        if [ -n "$shots" ]; then
            sleep 2
            xwd -root -display "$DISPLAY" | convert xwd:- "$shots/scale-$scale-$where.png"
        fi
        echo "scale $scale, $where: $seen"
        kill_editor
        cases=$((cases + 1))
    done
done

echo "$cases cases, every tool window on the screen"
