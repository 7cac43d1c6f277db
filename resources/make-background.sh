#!/usr/bin/env bash
# Redraws background.png, the window's 800 by 500 backdrop: a pale, quiet gradient with the
# product name as a banner in the free area at the top left, where no control stands; and
# background@2x.png, the same drawing at double resolution for screens of high density.
# Needs ImageMagick and fonts-dejavu-core (scripts/setup test installs both).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

# draw SCALE FILE: the backdrop with every length multiplied by SCALE.
# The banner ends well before x=323, where the version label stands, and stays within y 20..90.
draw() {
    local s=$1
    convert -size $((800 * s))x$((500 * s)) gradient:'#f7f9fc-#e6ecf3' \
        \( -size $((800 * s))x$((500 * s)) xc:none -fill '#ffffff66' \
        -draw "ellipse $((120 * s)),$((40 * s)) $((420 * s)),$((150 * s)) 0,360" \
        -blur 0x$((60 * s)) \) \
        -composite \
        -font "$font" -pointsize $((40 * s)) -kerning "$s" \
        -fill '#ffffffcc' -annotate +$((25 * s))+$((70 * s)) 'Quorvelle' \
        -fill '#3f5f80' -annotate +$((24 * s))+$((69 * s)) 'Quorvelle' \
        -fill '#9fb3c8' -draw "rectangle $((25 * s)),$((86 * s)) $((106 * s - 1)),$((88 * s - 1))" \
        -depth 8 -strip -define png:exclude-chunks=date,time \
        "$2"
}

draw 1 "$here/background.png"
draw 2 "$here/background@2x.png"
