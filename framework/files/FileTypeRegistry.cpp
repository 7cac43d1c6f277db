/*
 * Keeps the registered document types in one process-wide vector, in which each name appears at
 * most once. Registering removes any entry of the same name before appending, deregistering
 * removes it, and each change is traced.
 */
#include "FileTypeRegistry.h"

#include "framework/runtime/Trace.h"

namespace fw {

namespace {

// A function-local static is built on first use, whatever order static objects are constructed in,
// so a static FileType can register or deregister safely.
std::vector<RegisteredFileType>& registrations() {
    static std::vector<RegisteredFileType> types;
    return types;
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
    traceRuntime("RegisterFileType " + std::string(name) + "|" + std::string(creator) + "|" +
                 std::string(type) + "|" + std::string(extension));
}

void RuntimeDeregisterFileType(std::string_view name) {
    removeRegistration(name);
    traceRuntime("DeregisterFileType " + std::string(name));
}

const std::vector<RegisteredFileType>& registeredFileTypes() {
    return registrations();
}

} // namespace fw
