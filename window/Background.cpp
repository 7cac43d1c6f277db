/*
 * Loads the window's backdrop picture from the application bundle's resources and keeps it in a
 * function-local static for later calls.
 */
#include "Background.h"

#include "framework/files/ApplicationBundle.h"

#include <cstdio>

namespace quorvelle {

fw::Ref<fw::Picture> background() {
    static fw::Ref<fw::Picture> cache;
    if (cache)
        return cache;
    fw::Ref<fw::FolderItem> resources = fw::getApplicationBundleResources();
    // No resources folder: returns nil, and prints no message.
    if (!resources)
        return nullptr;
    fw::Ref<fw::FolderItem> file = resources->Child("background.png");
    cache = file->OpenAsPicture();
    if (!cache)
        std::fprintf(stderr, "Quorvelle: no backdrop picture could be read at %s\n",
                     file->displayPath().c_str());
    return cache;
}

} // namespace quorvelle
