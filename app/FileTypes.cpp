#include "FileTypes.h"

namespace FileTypes {

fw::ModuleVariable<fw::FileType> pText("FileTypes.pText");

void initialize() {
    pText = fw::makeRef<fw::FileType>();
    pText->setName("text");
    pText->setExtensions("");
    pText->setMacType("TEXT");
    pText->setMacCreator("R*ch");
    // Converting the type to text registers it; the text itself is not needed.
    pText->Operator_Convert();
}

} // namespace FileTypes
