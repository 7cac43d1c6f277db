#pragma once

// Signature texts and invokers derived from C++ member-function types.
//
// A signature text is "%", the result's type code, "%", then the parameters' type codes (the
// receiver not counted): "o<Name>" for an object of class Name, "b" for a Boolean, nothing for
// no result or no parameter.

#include "Casting.h"
#include "ClassTable.h"

#include <string>
#include <tuple>
#include <type_traits>

namespace fw {

template <class T> struct TypeCode;
template <> struct TypeCode<void> {
    static std::string text() { return ""; }
};
template <> struct TypeCode<bool> {
    static std::string text() { return "b"; }
};
template <class T> struct TypeCode<Ref<T>> {
    static std::string text() { return "o<" + T::lookup().name + ">"; }
};

template <class F> struct MethodTraits;
template <class R, class C, class... A> struct MethodTraits<R (C::*)(A...)> {
    using Result = R;
    using Class = C;
    using Parameters = std::tuple<A...>;
};

template <auto M> std::string signatureOf() {
    using Traits = MethodTraits<decltype(M)>;
    return std::apply(
        [](auto... parameter) {
            std::string text = "%";
            text += TypeCode<typename Traits::Result>::text();
            text += '%';
            ((text += TypeCode<decltype(parameter)>::text()), ...);
            return text;
        },
        typename Traits::Parameters{});
}

template <class R> Variant toVariant(R&& result) {
    if constexpr (std::is_same_v<std::decay_t<R>, bool>)
        return result;
    else
        return std::static_pointer_cast<Object>(result.shared());
}

// The generic invoker of method M: a nil target raises NilObjectException, a target of another
// class IllegalCastException; a method with one parameter also raises NilObjectException for a
// nil argument array and takes element 0, converted with a checked conversion.
template <auto M> Variant invokeMethod(Object* target, const ObjectArray* arguments) {
    using Traits = MethodTraits<decltype(M)>;
    using C = typename Traits::Class;
    using R = typename Traits::Result;
    constexpr size_t arity = std::tuple_size_v<typename Traits::Parameters>;
    static_assert(arity <= 1, "methods take at most one parameter");
    if (!target)
        throw NilObjectException();
    auto& self = *cast<C>(target->shared_from_this());
    auto call = [&]() -> decltype(auto) {
        if constexpr (arity == 0) {
            return (self.*M)();
        } else {
            using P = std::tuple_element_t<0, typename Traits::Parameters>;
            if (!arguments)
                throw NilObjectException();
            std::shared_ptr<Object> first = arguments->empty() ? nullptr : arguments->front();
            return (self.*M)(cast<typename P::element_type>(first));
        }
    };
    if constexpr (std::is_void_v<R>) {
        call();
        return {};
    } else {
        return toVariant(call());
    }
}

} // namespace fw
