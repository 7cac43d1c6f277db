#include "ApplicationBundle.h"

#include <climits>
#include <string_view>
#include <unistd.h>

// The build sets the way from the executable's folder to the resources folder, from the install's
// standard directories (by default "../share/quorvelle").
#ifndef QUORVELLE_RESOURCES_FROM_EXECUTABLE
#error "QUORVELLE_RESOURCES_FROM_EXECUTABLE is not set"
#endif

namespace fw {

namespace {

Ref<FolderItem> runningExecutable() {
    char path[PATH_MAX];
    ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || size_t(length) == sizeof path)
        return nullptr;
    return FolderItem::fromPath(std::string(path, size_t(length)));
}

Ref<FolderItem> resourcesBeside(const Ref<FolderItem>& executable) {
    // Each step's nil test raises NilObjectException.
    Ref<FolderItem> folder = executable->Parent();
    std::string_view way = QUORVELLE_RESOURCES_FROM_EXECUTABLE;
    while (!way.empty()) {
        const size_t slash = way.find('/');
        const std::string_view step = way.substr(0, slash);
        folder = step == ".." ? folder->Parent() : folder->Child(step);
        way = slash == std::string_view::npos ? std::string_view() : way.substr(slash + 1);
    }
    return folder;
}

} // namespace

Ref<FolderItem> getApplicationBundleResources() {
    return resourcesBeside(runningExecutable());
}

Ref<FolderItem> getApplicationBundleResources(std::string executablePath) {
    return resourcesBeside(FolderItem::fromPath(std::move(executablePath)));
}

} // namespace fw
