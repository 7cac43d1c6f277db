#pragma once

#include "framework/files/FileType.h"
#include "framework/runtime/Ref.h"

// The program's one document type, "text", registered at start and deregistered at shut-down.
namespace FileTypes {

extern fw::Ref<fw::FileType> pText;

// Defines the type and registers it.
void Initialize();
// Releases the type, which deregisters it.
void exitText();

} // namespace FileTypes
