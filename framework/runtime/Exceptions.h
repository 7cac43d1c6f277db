#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace fw {

// The root of the framework's failures. Every failure carries an error number (0 when
// there is none) and a message (empty when there is none).
class RuntimeException : public std::runtime_error {
public:
    explicit RuntimeException(int32_t errorNumber = 0, std::string message = {})
        : std::runtime_error(message), errorNumber_(errorNumber), message_(std::move(message)) {}

    int32_t errorNumber() const { return errorNumber_; }
    const std::string& message() const { return message_; }
    virtual const char* className() const { return "RuntimeException"; }

private:
    int32_t errorNumber_;
    std::string message_;
};

// An operation through a missing object.
class NilObjectException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
    const char* className() const override { return "NilObjectException"; }
};

// A file operation failed; the error number is the system's.
class IOException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
    const char* className() const override { return "IOException"; }
};

// A checked conversion met an object of another class.
class IllegalCastException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
    const char* className() const override { return "IllegalCastException"; }
};

// A user-interface operation was called off the main thread.
class ThreadAccessingUIException : public RuntimeException {
public:
    ThreadAccessingUIException()
        : RuntimeException(0, "A thread has attempted to manipulate a user interface element. "
                              "This can only be done from the application's main thread.") {}
    const char* className() const override { return "ThreadAccessingUIException"; }
};

} // namespace fw
