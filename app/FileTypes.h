#pragma once

#include "framework/files/FileType.h"
#include "framework/runtime/Ref.h"

// The program's one document type, "text", registered at start and deregistered at shut-down.
// Kept because the program's design declares it; nothing reads it after start-up, and registering
// it only records it in this process (framework/files/FileTypeRegistry.h).
namespace FileTypes {

// Released at shut-down with pText.exit(), which deregisters the type.
extern fw::ModuleVariable<fw::FileType> pText;

// Defines the type and registers it.
void initialize();

} // namespace FileTypes
