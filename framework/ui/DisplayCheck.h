#pragma once

#include <optional>
#include <string>

namespace fw {

// What decides whether a window can be shown, as the environment gives it.
struct DisplayEnvironment {
    std::string platforms = {};      // QT_QPA_PLATFORM: the platforms Qt tries, ';' between them
    std::string xDisplay = {};       // DISPLAY
    std::string waylandDisplay = {}; // WAYLAND_DISPLAY: a socket's name, or its path
    std::string waylandSocket = {};  // WAYLAND_SOCKET: a connection handed over already
    std::string runtimeDir = {};     // XDG_RUNTIME_DIR, where a Wayland socket named alone lies

    static DisplayEnvironment current();
};

// Why none of the platforms that Qt will try can open its display (Qt aborts then), in words for
// the terminal; nothing when one can, or when one needs no display server, as offscreen.
// Without QT_QPA_PLATFORM, Qt tries Wayland or X, as the session has it.
std::optional<std::string> whyNoDisplayOpens(const DisplayEnvironment& environment);

} // namespace fw
