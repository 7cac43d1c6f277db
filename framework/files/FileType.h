#pragma once

#include "framework/runtime/Object.h"

#include <string>

namespace fw {

// A document type of the program. It is registered with the running framework when first
// converted to text, and deregistered before any of its values changes and when destroyed.
class FileType : public Object {
    FW_OBJECT
public:
    FileType() = default;
    FileType(const FileType&) = delete;
    FileType& operator=(const FileType&) = delete;
    ~FileType() override;

    const std::string& Name() const { return mName; }
    // The program reads only Name; these three serve the class table's getters and the tests.
    const std::string& Extensions() const { return mExtension; }
    const std::string& MacType() const { return mMacType; }
    const std::string& MacCreator() const { return mMacCreator; }

    void setName(std::string name);
    void setExtensions(std::string extensions);
    void setMacType(std::string type);
    void setMacCreator(std::string creator);

    // Registers the type if it is not registered yet, then gives its name.
    std::string Operator_Convert();

private:
    void Register();
    void Deregister();

    std::string mExtension;
    std::string mMacCreator;
    std::string mMacType;
    std::string mName;
    bool mRegistered = false;
};

} // namespace fw
