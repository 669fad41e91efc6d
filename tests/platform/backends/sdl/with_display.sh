#!/bin/sh
# Runs a test program where a window can open: on the display there is, or else on a
# virtual X server of its own. Listing the tests needs no display.
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ] && command -v xvfb-run >/dev/null 2>&1; then
    case " $* " in
        *" --gtest_list_tests "*) ;;
        *)
            # Start the search for a free server number at a per-process place, so that
            # tests started side by side do not race for the same one.
            exec xvfb-run -a -n $(($$ % 500 + 100)) -s "-screen 0 1280x1024x24" "$@"
            ;;
    esac
fi
exec "$@"
