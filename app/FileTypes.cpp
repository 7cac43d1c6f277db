#include "FileTypes.h"

namespace FileTypes {

fw::Ref<fw::FileType> pText;

void Initialize() {
    pText = fw::makeRef<fw::FileType>();
    pText->setName("text");
    pText->setExtensions("");
    pText->setMacType("TEXT");
    pText->setMacCreator("R*ch");
    pText->Operator_Convert();
}

void exitText() {
    fw::releaseModuleObject(pText, "FileTypes.pText");
}

} // namespace FileTypes
