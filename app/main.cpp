#include "app/Startup.h"

// The process entry: the program reads no arguments.
int main() {
    return quorvelle::programMain();
}
