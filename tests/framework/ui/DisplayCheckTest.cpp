/*
 * Checks that whyNoDisplayOpens gives the reason that no display platform Qt tries can open, or
 * nothing when Qt may go on, for a set of display environments. A temporary runtime folder holds
 * one Unix socket that accepts connections and so answers as a Wayland display, while
 * unservedXDisplay gives an X display name with nothing behind it. Each case gives only the
 * environment fields it needs, leaving the rest empty.
 */
#include "framework/ui/DisplayCheck.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UnservedXDisplay.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

namespace {

using fw::DisplayEnvironment;

// A Unix socket that takes connections, as a Wayland compositor's does, for the life of the
// object.
class ListeningSocket {
public:
    // The address is zero-filled and at most sun_path's size minus one bytes are copied, so the
    // path in it always ends in a zero byte even when it is cut short. A failure in socket, bind
    // or listen only adds a test failure, so the remaining cases still run.
    explicit ListeningSocket(const std::string& path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
        // bind creates the socket file at the path and listen lets it accept connections, which is
        // what makes it answer when the display check connects to it.
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(fd_, 4) != 0)
            ADD_FAILURE() << "cannot listen at " << path << ": " << std::strerror(errno);
    }
    ~ListeningSocket() { close(fd_); }

private:
    int fd_ = -1;
};

TEST(DisplayCheck, SaysWhyNoPlatformThatQtTriesCanOpenItsDisplay) {
    TempFolder runtimeDir; // holds "compositor", a socket that answers, and nothing else
    ListeningSocket compositor(runtimeDir.pathOf("compositor"));
    const std::string noX = unservedXDisplay();
    struct Case {
        const char* what;
        DisplayEnvironment environment;
        std::optional<std::string> why; // nothing: Qt may go on
    };
    // The cases expect a bare Wayland display name to be looked up inside the runtime folder, as
    // "gone" becomes its path there in the message, while a full path needs no runtime folder; a
    // platform list separated by ";" may go on when any entry, such as offscreen, needs no
    // display.
    const Case cases[] = {
        {"over ssh: nothing set", {}, "DISPLAY is not set and WAYLAND_DISPLAY is not set"},
        {"no wayland-0 in the runtime folder",
         {.runtimeDir = runtimeDir.path()},
         "DISPLAY is not set and WAYLAND_DISPLAY is not set"},
        {"an X display that nobody serves",
         {.xDisplay = noX},
         "the X display \"" + noX + "\" does not answer and WAYLAND_DISPLAY is not set"},
        {"X asked for without DISPLAY", {.platforms = "xcb"}, "DISPLAY is not set"},
        {"a Wayland display that does not answer",
         {.platforms = "Wayland-EGL:option",
          .waylandDisplay = "gone",
          .runtimeDir = runtimeDir.path()},
         "the Wayland display \"" + runtimeDir.pathOf("gone") + "\" does not answer"},
        {"a Wayland display named without a runtime folder",
         {.platforms = "wayland", .waylandDisplay = "compositor"},
         "XDG_RUNTIME_DIR is not set"},
        // Qt may go on.
        {"offscreen", {.platforms = "offscreen"}, std::nullopt},
        {"offscreen after X", {.platforms = "xcb;offscreen"}, std::nullopt},
        {"a Wayland display that answers",
         {.waylandDisplay = "compositor", .runtimeDir = runtimeDir.path()},
         std::nullopt},
        {"a Wayland display given by its path",
         {.platforms = "wayland", .waylandDisplay = runtimeDir.pathOf("compositor")},
         std::nullopt},
        {"a Wayland connection handed over", {.waylandSocket = "3"}, std::nullopt},
    };
    // An empty optional is equal only to another empty one, so a case that expects Qt to go on
    // fails on any reason given, and a case that expects a reason fails on none.
    for (const Case& c : cases)
        EXPECT_EQ(fw::whyNoDisplayOpens(c.environment), c.why) << c.what;
}

} // namespace
