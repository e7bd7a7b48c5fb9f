# SPDX-FileCopyrightText: 2026 The Quorvel developers <quorvel@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# session.sh's scaled desktops (SESSION%PERCENT), sourced by it: a desktop scaled by its user's
# setting, on a screen as much larger (docs/testing.md has the table of them). The test finds
# QUORVEL_DESKTOP_SCALE (device pixels to a window pixel) and QUORVEL_X11_SCALE (X pixels to a
# window pixel: the scale an X11 program is asked to draw at) set.

scale_from_percent() {
    [[ $1 =~ ^[1-9][0-9]*$ ]] || fail "scale $1 is not a percentage"
    QUORVEL_DESKTOP_SCALE=$(awk -v p="$1" 'BEGIN { print p / 100 }')
    export QUORVEL_DESKTOP_SCALE
}
scaled_size() { awk -F x -v s="$QUORVEL_DESKTOP_SCALE" '{ printf "%dx%d", $1 * s, $2 * s }' <<<"$1"; }
fractional_scale() { [[ ${QUORVEL_DESKTOP_SCALE:-1} == *.* ]]; }

# Why this release cannot have the scaled session, if it cannot.
why_not_scaled_here() {
    [ -n "${QUORVEL_DESKTOP_SCALE:-}" ] || return 0
    case $session in
        gnome-shell)
            local version
            version=$(gnome-shell --version 2>/dev/null | grep -o '[0-9][0-9.]*' | head -n 1)
            fractional_scale && [ -n "$version" ] && [ "${version%%.*}" -lt 47 ] &&
                echo "GNOME Shell $version has no xwayland-native-scaling: at a fractional scale it draws X11 programs at 1x and enlarges them" ;;
        plasma-wayland | xfce) ;;
        *) echo "session $session has no scale of its own" ;;
    esac
    return 0
}

# Waits until the X server hands programs Xft.dpi $1 (RESOURCE_MANAGER, where Qt reads it).
xft_dpi_is() { timeout 5 xprop -root RESOURCE_MANAGER 2>/dev/null | grep -q "Xft\.dpi:\\\\t$1\\\\n"; }
expect_xft_dpi() {
    wait_until xft_dpi_is "$1" ||
        fail "$session: Xft.dpi is not $1: $(timeout 5 xprop -root RESOURCE_MANAGER 2>&1)"
}

# GNOME's Settings turn fractional scaling on this way, before the shell starts: X11 programs
# then draw at the next whole scale and the shell brings them down to the monitor's. Without a
# writable dconf gsettings keeps the value in memory, and only says so.
set_gnome_fractional_scaling() {
    local value="['scale-monitor-framebuffer', 'xwayland-native-scaling']" said
    said=$(gsettings set org.gnome.mutter experimental-features "$value" 2>&1) && [ -z "$said" ] ||
        fail "gsettings set org.gnome.mutter experimental-features $value: $said"
}

# Once the shell runs, before gsd-xsettings hands X11 programs the scale: the monitor at the
# session's scale, as GNOME's display settings set it.
display_config() {
    gdbus call --session --dest org.gnome.Mutter.DisplayConfig --object-path /org/gnome/Mutter/DisplayConfig \
        --method "org.gnome.Mutter.DisplayConfig.$1" "${@:2}"
}
scale_gnome_monitor() {
    export QUORVEL_X11_SCALE=1
    [ -n "${QUORVEL_DESKTOP_SCALE:-}" ] || return 0
    local state serial="" connector="" mode=""
    state=$(display_config GetCurrentState)
    # (uint32 SERIAL, [(('CONNECTOR', ...), [('MODE', ...
    read -r serial connector mode < <(sed -n \
        "s/^(uint32 \([0-9]*\), \[(('\([^']*\)'[^)]*), \[('\([^']*\)'.*/\1 \2 \3/p" <<<"$state") || true
    [ -n "$serial" ] && [ -n "$connector" ] && [ -n "$mode" ] || fail "no monitor in: $state"
    # Method 1: for this session, as the display settings apply a scale before keeping it.
    local monitor="('$connector', '$mode', @a{sv} {})"
    display_config ApplyMonitorsConfig "$serial" 1 "[(0, 0, $QUORVEL_DESKTOP_SCALE, 0, true, [$monitor])]" \
        '@a{sv} {}' >/dev/null ||
        fail "gnome-shell refused scale $QUORVEL_DESKTOP_SCALE for $connector ($mode)"
    QUORVEL_X11_SCALE=$(awk -v s="$QUORVEL_DESKTOP_SCALE" 'BEGIN { print int(s) < s ? int(s) + 1 : s }')
}

# Plasma's settings as its display settings leave them at a scale, with "Legacy applications
# (X11): apply scaling themselves": the output's scale and size $2 (kwinoutputconfig.json), X11
# programs scaling themselves (kwinrc, after the lines in $1) and their font DPI (kcmfonts).
write_plasma_settings() {
    printf '[Xwayland]\n%b' "$1" >"$XDG_CONFIG_HOME/kwinrc"
    [ -n "${QUORVEL_DESKTOP_SCALE:-}" ] || return 0
    printf 'XwaylandClientsScale=true\n' >>"$XDG_CONFIG_HOME/kwinrc"
    printf '[{"name": "outputs", "data": [{"connectorName": "Virtual-0", "scale": %s,
        "mode": {"width": %d, "height": %d, "refreshRate": 60000}}]},
      {"name": "setups", "data": [{"lidClosed": false, "outputs": [{"enabled": true,
        "outputIndex": 0, "position": {"x": 0, "y": 0}, "priority": 0}]}]}]\n' \
        "$QUORVEL_DESKTOP_SCALE" "${2%x*}" "${2#*x}" >"$XDG_CONFIG_HOME/kwinoutputconfig.json"
    printf '[General]\nforceFontDPIWayland=%d\n' "$(times_96)" >"$XDG_CONFIG_HOME/kcmfonts"
}
times_96() { awk -v s="$QUORVEL_DESKTOP_SCALE" 'BEGIN { printf "%d", 96 * s }'; }
# Once kwin runs at the scale (and has written it down for Xwayland), what Plasma's session
# start (kcminit) does with the font DPI: X11 programs get it as Xft.dpi.
finish_plasma() {
    [ -n "${QUORVEL_DESKTOP_SCALE:-}" ] || return 0
    need xrdb
    export QUORVEL_X11_SCALE=$QUORVEL_DESKTOP_SCALE
    xwayland_scaled() { grep -qx "Scale=$QUORVEL_DESKTOP_SCALE" "$XDG_CONFIG_HOME/kwinrc"; }
    wait_until xwayland_scaled || fail "kwin did not scale Xwayland by $QUORVEL_DESKTOP_SCALE: $(cat "$XDG_CONFIG_HOME/kwinrc")"
    sed -n 's/^forceFontDPIWayland=/Xft.dpi: /p' "$XDG_CONFIG_HOME/kcmfonts" | xrdb -quiet -merge -nocpp
    expect_xft_dpi "$(times_96)"
}

# Xfce's settings daemon, started after the scale is set as its Appearance settings set it: it
# hands over its xsettings (GTK's window scale among them) before it writes the X resources.
start_xfce_settings() {
    need xfsettingsd xfconf-query
    export QUORVEL_X11_SCALE=${QUORVEL_DESKTOP_SCALE:-1}
    if fractional_scale; then
        xfconf-query -c xsettings -p /Xft/DPI -n -t int -s "$(times_96)"
    elif [ -n "${QUORVEL_DESKTOP_SCALE:-}" ]; then
        xfconf-query -c xsettings -p /Gdk/WindowScalingFactor -n -t int -s "$QUORVEL_DESKTOP_SCALE"
    fi
    start_group "$work/xfsettingsd.log" xfsettingsd --no-daemon
    resources_written() { timeout 5 xprop -root RESOURCE_MANAGER 2>/dev/null | grep -q 'Xft\.rgba'; }
    wait_until resources_written || fail "xfsettingsd wrote no X resources: $(tail -n 10 "$work/xfsettingsd.log")"
    ! fractional_scale || expect_xft_dpi "$(times_96)"
}
