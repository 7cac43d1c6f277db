#pragma once

namespace fw {

// The framework's share of module initialisation: registers its class tables in a fixed order,
// making the window list on the way.
void initializeFramework();
// The framework's share of module finalisation: releases the windows it keeps.
void finalizeFramework();

} // namespace fw
