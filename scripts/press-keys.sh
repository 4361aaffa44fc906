#!/bin/sh
# Types keys into Wine's virtual desktop as a user would, for the end-to-end
# driver (which starts it through Wine's "start /unix"):
#   press-keys.sh ctrl+alt+w
# The desktop window gets the X keyboard focus first; no waiting for a focus
# change, which never comes when it has the focus already.
xdotool search --name "Wine desktop" windowfocus >/dev/null 2>&1
exec xdotool key --clearmodifiers "$@"
