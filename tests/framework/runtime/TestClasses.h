#pragma once

#include "framework/runtime/Object.h"
#include "framework/runtime/Ref.h"

// A small class family for the runtime tests: Shape is a root class with one method of each
// signature, Circle derives from it, and Pen is unrelated to both.
namespace runtime_test {

class Pen : public fw::Object {
    FW_OBJECT
};

class Shape : public fw::Object {
    FW_OBJECT
public:
    virtual void draw() { ++draws; }
    bool isRound() { return round; }
    fw::Ref<Pen> pen() { return pen_; }
    void usePen(fw::Ref<Pen> pen) { pen_ = pen; }
    void layout() {}

    int draws = 0;
    bool round = false;

private:
    fw::Ref<Pen> pen_;
};

class Circle : public Shape {
    FW_OBJECT
public:
    Circle() { round = true; }
    void draw() override { draws += 10; }
    void chase(fw::Ref<Shape> prey) { chased = prey; }
    void onClose() { closed = true; }

    fw::Ref<Shape> chased;
    bool closed = false;
};

} // namespace runtime_test
