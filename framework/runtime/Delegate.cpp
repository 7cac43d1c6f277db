/*
 * Calls the bound method on its target, locking a weak target first; a vanished target raises.
 */
#include "Delegate.h"

namespace fw {

Variant Delegate::operator()(const ObjectArray& arguments) const {
    std::shared_ptr<Object> target = weak_ ? weakTarget_.lock() : strongTarget_;
    if (!target)
        throw NilObjectException();
    return entry_(target.get(), &arguments);
}

} // namespace fw
