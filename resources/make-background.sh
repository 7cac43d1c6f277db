#!/usr/bin/env bash
# Redraws background.png, the window's 800 by 500 backdrop: a pale, quiet gradient with the
# product name as a banner in the free area at the top left, where no control stands.
# Needs ImageMagick and fonts-dejavu-core (scripts/setup test installs both).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

# The banner ends well before x=323, where the version label stands, and stays within y 20..90.
convert -size 800x500 gradient:'#f7f9fc-#e6ecf3' \
    \( -size 800x500 xc:none -fill '#ffffff66' -draw 'ellipse 120,40 420,150 0,360' -blur 0x60 \) \
    -composite \
    -font "$font" -pointsize 40 -kerning 1 \
    -fill '#ffffffcc' -annotate +25+70 'Quorvelle' \
    -fill '#3f5f80' -annotate +24+69 'Quorvelle' \
    -fill '#9fb3c8' -draw 'rectangle 25,86 105,87' \
    -depth 8 -strip -define png:exclude-chunks=date,time \
    "$here/background.png"
