#pragma once

#include <filesystem>
#include <string>

// An X display name (":917", say) that no server on this machine serves.
inline std::string unservedXDisplay() {
    int number = 917;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)))
        ++number;
    return std::string(":").append(std::to_string(number));
}
