#include "ApplicationBundle.h"

#include <climits>
#include <unistd.h>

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
    return executable->Parent()->Parent()->Child("Resources");
}

} // namespace

Ref<FolderItem> GetApplicationBundleResources() {
    return resourcesBeside(runningExecutable());
}

Ref<FolderItem> GetApplicationBundleResources(std::string executablePath) {
    return resourcesBeside(FolderItem::fromPath(std::move(executablePath)));
}

} // namespace fw
