/*
 * Passes a copy request from destination to source, so a pair of classes that neither side handles
 * ends in an exception naming both.
 */
#include "toolkit/controls/Object.h"

namespace qel {

void TPersistent::Assign(TPersistent* Source) {
    if (Source) {
        Source->AssignTo(this);
        return;
    }
    throw EConvertError("Cannot assign a nil to a " + ClassName());
}

void TPersistent::AssignTo(TPersistent* Dest) {
    throw EConvertError("Cannot assign a " + ClassName() + " to a " +
                        (Dest ? Dest->ClassName() : std::string("nil")));
}

} // namespace qel
