#include "window/LayoutRecords.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// The layout-record fuzzer starts from the program's own sixteen records, kept as files beside
// it; they must stay the records the program applies. This writes them anew from the program:
constexpr const char* writeSeeds = "cmake --build build --target layout_record_seeds";

TEST(SeedCorpusTest, TheFuzzersSeedsAreTheProgramsRecords) {
    for (const quorvelle::NamedRecord& record : quorvelle::allLayoutRecords()) {
        std::ifstream file(std::string(QUORVELLE_SEED_CORPUS) + "/" + record.name + ".bin",
                           std::ios::binary);
        ASSERT_TRUE(file) << record.name << ": no seed; " << writeSeeds << " writes it";
        std::string seed{std::istreambuf_iterator<char>(file), {}};
        EXPECT_EQ(seed, *record.bytes) << record.name << ": " << writeSeeds << " writes it anew";
    }
}

} // namespace
