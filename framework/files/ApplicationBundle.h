#pragma once

#include "FolderItem.h"

#include "framework/runtime/Ref.h"

#include <string>

namespace fw {

// The "Resources" folder of the application: the entry of that name in the folder above the
// one that holds the running executable. Raises NilObjectException when the executable cannot
// be found or has no folder two levels above it.
Ref<FolderItem> GetApplicationBundleResources();
// The same for an executable at the given path.
Ref<FolderItem> GetApplicationBundleResources(std::string executablePath);

} // namespace fw
