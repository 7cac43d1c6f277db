#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fw {

// The document types that the running program has declared, kept in this process.

struct RegisteredFileType {
    std::string name;
    std::string creator;
    std::string type;
    std::string extension;
};

struct FileTypeRegistryCall {
    enum class Kind { Register, Deregister };
    Kind kind;
    std::string name;
    std::string creator;   // empty for Deregister
    std::string type;      // empty for Deregister
    std::string extension; // empty for Deregister
};

// Registers a document type, replacing an earlier registration of the same name.
void RuntimeRegisterFileType(std::string_view name, std::string_view creator, std::string_view type,
                             std::string_view extension);
// Removes the registration of that name, if any.
void RuntimeDeregisterFileType(std::string_view name);

const std::vector<RegisteredFileType>& registeredFileTypes();
// Every registration and deregistration so far, in call order.
const std::vector<FileTypeRegistryCall>& fileTypeRegistryLog();
void clearFileTypeRegistryLog();

} // namespace fw
