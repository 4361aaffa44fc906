#!/bin/sh
# Types keys into Wine's virtual desktop as a user would, for the end-to-end
# driver (which starts it through Wine's "start /unix"):
#   press-keys.sh ctrl+alt+w
xdotool search --name "Wine desktop" windowfocus --sync >/dev/null 2>&1
exec xdotool key --clearmodifiers "$@"
