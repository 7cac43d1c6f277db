#include "FileTypeRegistry.h"

namespace fw {

namespace {

std::vector<RegisteredFileType>& registrations() {
    static std::vector<RegisteredFileType> types;
    return types;
}

std::vector<FileTypeRegistryCall>& callLog() {
    static std::vector<FileTypeRegistryCall> calls;
    return calls;
}

void removeRegistration(std::string_view name) {
    std::erase_if(registrations(), [&](const RegisteredFileType& t) { return t.name == name; });
}

} // namespace

void RuntimeRegisterFileType(std::string_view name, std::string_view creator, std::string_view type,
                             std::string_view extension) {
    removeRegistration(name);
    registrations().push_back(
        {std::string(name), std::string(creator), std::string(type), std::string(extension)});
    callLog().push_back({FileTypeRegistryCall::Kind::Register, std::string(name),
                         std::string(creator), std::string(type), std::string(extension)});
}

void RuntimeDeregisterFileType(std::string_view name) {
    removeRegistration(name);
    callLog().push_back({FileTypeRegistryCall::Kind::Deregister, std::string(name), {}, {}, {}});
}

const std::vector<RegisteredFileType>& registeredFileTypes() {
    return registrations();
}

const std::vector<FileTypeRegistryCall>& fileTypeRegistryLog() {
    return callLog();
}

void clearFileTypeRegistryLog() {
    callLog().clear();
}

} // namespace fw
