#include "Background.h"

#include "framework/files/ApplicationBundle.h"

namespace quorvelle {

fw::Ref<fw::Picture> background() {
    static fw::Ref<fw::Picture> cache;
    if (cache)
        return cache;
    fw::Ref<fw::FolderItem> resources = fw::GetApplicationBundleResources();
    if (!resources)
        return nullptr;
    cache = resources->Child("background.png")->OpenAsPicture();
    return cache;
}

} // namespace quorvelle
