#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fw {

// The document types that the running program has declared, kept in this process. Kept because
// the program's design registers its document type with the framework; nothing reads the
// registrations but the tests: a Linux desktop learns a program's file types from files that
// its package installs, never from the running program.

struct RegisteredFileType {
    std::string name;
    std::string creator;
    std::string type;
    std::string extension;
};

// Registers a document type, replacing an earlier registration of the same name. Traced as
// "RegisterFileType name|creator|type|extension".
void RuntimeRegisterFileType(std::string_view name, std::string_view creator, std::string_view type,
                             std::string_view extension);
// Removes the registration of that name, if any. Traced as "DeregisterFileType name".
void RuntimeDeregisterFileType(std::string_view name);

// Tests only: the registrations in force; nothing in the program reads them.
const std::vector<RegisteredFileType>& registeredFileTypes();

} // namespace fw
