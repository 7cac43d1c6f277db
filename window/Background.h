#pragma once

#include "framework/files/Picture.h"
#include "framework/runtime/Ref.h"

namespace quorvelle {

// The window's backdrop, "background.png" in the application's resources folder: read on the
// first call that can read it and kept from then on; nil while it cannot be read, and then one
// line on the terminal says where it was looked for.
fw::Ref<fw::Picture> background();

} // namespace quorvelle
