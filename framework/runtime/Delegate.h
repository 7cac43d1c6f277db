#pragma once

#include "ClassTable.h"
#include "Ref.h"
#include "Signature.h"

#include <string>

namespace fw {

// A method bound to a target object. A weak delegate does not keep its target alive, and
// calling it once the target is gone raises NilObjectException instead of calling the method.
//
// The signature text is kept because the program's design gives each delegate one; nothing reads
// it but a test, and the call goes through the invoker that the method's own type makes. It is
// the design's text for the binding, as written there ("( PushButton )", "(  ) as Boolean"),
// and so not in the member records' form that signatureOf derives ("%%o<PushButton>").
class Delegate {
public:
    template <auto M, class C>
    static Delegate to(const Ref<C>& target, bool weak, std::string signature) {
        Delegate delegate(&invokeMethod<M>, std::move(signature), weak);
        if (weak)
            delegate.weakTarget_ = target.shared();
        else
            delegate.strongTarget_ = target.shared();
        return delegate;
    }

    Variant operator()(const ObjectArray& arguments) const;
    const std::string& signature() const { return signature_; }
    // The method entry that the delegate calls.
    const Invoker& entry() const { return entry_; }

private:
    Delegate(Invoker entry, std::string signature, bool weak)
        : entry_(std::move(entry)), signature_(std::move(signature)), weak_(weak) {}

    Invoker entry_;
    std::string signature_;
    bool weak_;
    std::shared_ptr<Object> strongTarget_;
    std::weak_ptr<Object> weakTarget_;
};

} // namespace fw
