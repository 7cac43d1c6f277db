#include "window/LayoutRecords.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

// The layout-record fuzzer starts from the program's own sixteen records, kept as files beside
// it; they must stay the records the program applies.
TEST(SeedCorpusTest, TheFuzzersSeedsAreTheProgramsRecords) {
    for (const quorvelle::NamedRecord& record : quorvelle::allLayoutRecords()) {
        std::ifstream file(std::string(QUORVELLE_SEED_CORPUS) + "/" + record.name + ".bin",
                           std::ios::binary);
        ASSERT_TRUE(file) << record.name;
        std::string seed{std::istreambuf_iterator<char>(file), {}};
        EXPECT_EQ(seed, *record.bytes) << record.name << ": regenerate tests/fuzz/corpus";
    }
}
