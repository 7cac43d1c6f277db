/*
 * Keeps a FileType's registration in step with its values. Conversion to text registers it once,
 * and each setter and the destructor deregister it first, so the registry never holds values the
 * object no longer has; the next conversion registers the new ones.
 */
#include "FileType.h"

#include "FileTypeRegistry.h"

namespace fw {

FileType::~FileType() {
    Deregister();
}

void FileType::setName(std::string name) {
    Deregister();
    mName = std::move(name);
}

void FileType::setExtensions(std::string extensions) {
    Deregister();
    mExtension = std::move(extensions);
}

void FileType::setMacType(std::string type) {
    Deregister();
    mMacType = std::move(type);
}

void FileType::setMacCreator(std::string creator) {
    Deregister();
    mMacCreator = std::move(creator);
}

std::string FileType::Operator_Convert() {
    Register();
    return Name();
}

void FileType::Register() {
    // This flag lets repeated conversions register only once until a value changes.
    if (mRegistered)
        return;
    RuntimeRegisterFileType(mName, mMacCreator, mMacType, mExtension);
    mRegistered = true;
}

void FileType::Deregister() {
    if (!mRegistered)
        return;
    RuntimeDeregisterFileType(mName);
    mRegistered = false;
}

} // namespace fw
