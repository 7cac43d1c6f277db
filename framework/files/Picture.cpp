#include "Picture.h"

#include "framework/runtime/ClassBuilder.h"

namespace fw {

const ClassTable& Picture::lookup() {
    static const ClassTable& table = ClassBuilder("Picture").build();
    return table;
}

} // namespace fw
