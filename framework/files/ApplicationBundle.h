#pragma once

#include "FolderItem.h"

#include "framework/runtime/Ref.h"

#include <string>

namespace fw {

// The folder of the application's resources (its backdrop pictures), found from the running
// executable's own place as the install lays them out: "../share/quorvelle" from the folder that
// holds the executable, so an install under any prefix and the build tree find it alike. Raises
// NilObjectException when the executable cannot be found or the way climbs above the root.
Ref<FolderItem> getApplicationBundleResources();
// The same for an executable at the given path.
Ref<FolderItem> getApplicationBundleResources(std::string executablePath);

} // namespace fw
