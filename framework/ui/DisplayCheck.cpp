/*
 * Decides, before Qt starts, whether any platform Qt will try can reach its display server. The
 * environment is read into a DisplayEnvironment, and then each platform named there, or X and
 * Wayland by default, is tested in turn. X is tested by opening an xcb connection and Wayland by
 * connecting to its Unix socket. The first platform that answers, or that this check does not
 * know, ends the search with no reason. Otherwise the distinct reasons are joined with "and".
 */
#include "DisplayCheck.h"

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

namespace fw {

namespace {

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    // A variable that is unset reads the same as one set to an empty string.
    return value ? value : "";
}

// The plugin names of a platform list: "xcb:option;Wayland" gives xcb and wayland.
std::vector<std::string> platformNames(const std::string& platforms) {
    std::vector<std::string> names;
    std::istringstream list(platforms);
    for (std::string entry; std::getline(list, entry, ';');) {
        // An entry with no colon is kept whole; empty entries, as in "xcb;;wayland", are dropped.
        std::string name = entry.substr(0, entry.find(':'));
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        if (!name.empty())
            names.push_back(name);
    }
    return names;
}

std::optional<std::string> whyNoXDisplay(const DisplayEnvironment& environment) {
    if (environment.xDisplay.empty())
        return "DISPLAY is not set";
    // xcb_connect returns a connection object even when it fails, so the error is read with
    // xcb_connection_has_error and the connection is freed in either case.
    xcb_connection_t* connection = xcb_connect(environment.xDisplay.c_str(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed)
        return "the X display \"" + environment.xDisplay + "\" does not answer";
    return std::nullopt;
}

bool unixSocketAnswers(const std::string& path) {
    sockaddr_un address{};
    // sun_path must also hold the terminating NUL, so a path that long or longer counts as not
    // answering.
    if (path.size() >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // SOCK_CLOEXEC keeps the descriptor out of any program started by exec while the check runs.
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0)
        return false;
    const bool answered =
        connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socketFd);
    return answered;
}

// Where the Wayland client library looks: WAYLAND_SOCKET, else the socket that WAYLAND_DISPLAY
// names ("wayland-0" when it is not set), in XDG_RUNTIME_DIR unless it is a path.
std::optional<std::string> whyNoWaylandDisplay(const DisplayEnvironment& environment) {
    // A connection handed over through WAYLAND_SOCKET counts as opening without any test.
    if (!environment.waylandSocket.empty())
        return std::nullopt;
    const std::string name =
        environment.waylandDisplay.empty() ? "wayland-0" : environment.waylandDisplay;
    // For example, WAYLAND_DISPLAY=wayland-1 with no XDG_RUNTIME_DIR gives "XDG_RUNTIME_DIR is not
    // set", while WAYLAND_DISPLAY=/tmp/w needs no runtime directory.
    if (name.front() != '/' && environment.runtimeDir.empty())
        return environment.waylandDisplay.empty() ? "WAYLAND_DISPLAY is not set"
                                                  : "XDG_RUNTIME_DIR is not set";
    const std::string path = name.front() == '/' ? name : environment.runtimeDir + "/" + name;
    if (unixSocketAnswers(path))
        return std::nullopt;
    // When the default wayland-0 socket does not answer, the reason given is the unset variable
    // rather than the path.
    if (environment.waylandDisplay.empty())
        return "WAYLAND_DISPLAY is not set";
    return "the Wayland display \"" + path + "\" does not answer";
}

} // namespace

DisplayEnvironment DisplayEnvironment::current() {
    return {environmentValue("QT_QPA_PLATFORM"), environmentValue("DISPLAY"),
            environmentValue("WAYLAND_DISPLAY"), environmentValue("WAYLAND_SOCKET"),
            environmentValue("XDG_RUNTIME_DIR")};
}

std::optional<std::string> whyNoDisplayOpens(const DisplayEnvironment& environment) {
    // An empty platform list is tested as both X and Wayland, since Qt may pick either.
    const std::vector<std::string> names = environment.platforms.empty()
                                               ? std::vector<std::string>{"xcb", "wayland"}
                                               : platformNames(environment.platforms);
    std::vector<std::string> reasons;
    for (const std::string& name : names) {
        std::optional<std::string> why;
        if (name == "xcb")
            why = whyNoXDisplay(environment);
        else if (name.starts_with("wayland"))
            why = whyNoWaylandDisplay(environment);
        if (!why)
            return std::nullopt; // it opens, or the platform needs no display server
        // A reason that is already listed is not repeated, as with "xcb;xcb".
        if (std::find(reasons.begin(), reasons.end(), *why) == reasons.end())
            reasons.push_back(*why);
    }
    // The list is empty only when no platform names survive parsing, as with QT_QPA_PLATFORM=";".
    if (reasons.empty())
        return std::nullopt;
    std::string text = reasons.front();
    for (size_t i = 1; i < reasons.size(); ++i)
        text += " and " + reasons[i];
    return text;
}

} // namespace fw
