/*
 * Pins the exact wording of two batch messages. The stop message must fit singular and plural to
 * the count of files appended and the count of entries still listed. The gone-entries message
 * names up to ten entries and counts any beyond them.
 */
#include "window/BatchMessages.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

// Singular and plural agree with each count, as a person writes them.
TEST(BatchMessages, CountsReadAsAPersonWritesThem) {
    struct Case {
        int32_t filesAppended;
        int32_t stillListed;
        std::string counts;
    };
    // The cases cover the counts 0, 1 and 2. One listed entry uses a colon clause, while two or
    // more add "first" to mark which one stopped it.
    for (const Case& c : {
             Case{1, 1,
                  "1 file got the text. 1 entry did not and is still listed: the one that "
                  "stopped it.\n"},
             Case{0, 2,
                  "0 files got the text. 2 entries did not and are still listed, the one "
                  "that stopped it first.\n"},
             Case{2, 1,
                  "2 files got the text. 1 entry did not and is still listed: the one that "
                  "stopped it.\n"},
         }) {
        SCOPED_TRACE(c.counts);
        // EISDIR gives the reason "a folder, not a file". The text before and after the counts is
        // the same in every case.
        EXPECT_EQ(
            quorvelle::messages::batchStopped("x.txt", EISDIR, c.filesAppended, c.stillListed),
            "Batch Append stopped at \"x.txt\": it is a folder, not a file.\n" + c.counts +
                "Fix the cause or move \"x.txt\" out of the folder, then click \"Batch "
                "Append\" again: it appends to the listed entries only.");
    }
}

TEST(BatchMessages, GoneEntriesAreNamedUpToTenThenCounted) {
    EXPECT_EQ(quorvelle::messages::goneEntries({}), "");
    EXPECT_EQ(quorvelle::messages::goneEntries({"a.txt"}),
              "1 listed entry was no longer in the folder and got nothing: \"a.txt\".");
    // With twelve names from a.txt to l.txt, only the first ten are quoted, and k.txt and l.txt
    // show only as "and 2 more".
    std::vector<std::string> twelve;
    for (char letter = 'a'; letter < 'a' + 12; ++letter)
        twelve.push_back(std::string(1, letter) + ".txt");
    EXPECT_EQ(quorvelle::messages::goneEntries(twelve),
              "12 listed entries were no longer in the folder and got nothing: \"a.txt\", "
              "\"b.txt\", \"c.txt\", \"d.txt\", \"e.txt\", \"f.txt\", \"g.txt\", \"h.txt\", "
              "\"i.txt\", \"j.txt\" and 2 more.");
}

} // namespace
