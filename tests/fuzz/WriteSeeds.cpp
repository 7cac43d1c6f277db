#include "window/LayoutRecords.h"

#include <fstream>
#include <iostream>
#include <string>

// Writes the program's layout records into the folder given, one file each named after its
// object: the seeds that the layout-record fuzzer starts from.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " FOLDER\n";
        return 2;
    }
    for (const quorvelle::NamedRecord& record : quorvelle::allLayoutRecords()) {
        const std::string path = std::string(argv[1]) + "/" + record.name + ".bin";
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << *record.bytes;
        if (!file.flush()) {
            std::cerr << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
