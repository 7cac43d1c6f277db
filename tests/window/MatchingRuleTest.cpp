#include "BatchWindowTest.h"

#include <string>
#include <vector>

namespace {

class MatchingRuleTest : public BatchWindowTest {};

// "z.a\u00f1\u00f3" as some file systems and programs write it: each accent a code point of its
// own after its letter.
const char* const kDecomposed = "z.an\u0303o\u0301";

// An entry matches when the last three characters of its name equal the whole file-type text,
// ignoring letter case: no dot is looked for, the kind of entry is not looked at, and multi-byte
// characters count as one, as does a letter written with a combining accent. Every entry is listed
// but "." and "..", hidden ones too, in name order.
TEST_F(MatchingRuleTest, ListsTheEntriesWhoseLastThreeCharactersAreTheFileType) {
    TempFolder folder;
    for (const char* name :
         {".hidden.txt", "README.TXT", "Y.A\u00d1\u00d3", "a.txt", "btxt", "c.atxt", "d.text",
          "e.tx", "page.html", "x.a\u00f1\u00f3", kDecomposed})
        folder.write(name, "");
    folder.makeFolder("old.txt");
    constexpr int32_t entryCount = 12;

    struct Case {
        std::string fileType;
        std::vector<std::string> listed;
    };
    const std::vector<std::string> endingInTxt = {".hidden.txt", "README.TXT", "a.txt",
                                                  "btxt",        "c.atxt",     "old.txt"};
    for (const Case& c : {
             Case{"txt", endingInTxt},
             Case{"TxT", endingInTxt},
             Case{"ext", {"d.text"}},
             Case{"a\u00f1\u00f3", {"Y.A\u00d1\u00d3", "x.a\u00f1\u00f3", kDecomposed}},
             Case{"an\u0303o\u0301", {"Y.A\u00d1\u00d3", "x.a\u00f1\u00f3", kDecomposed}},
             Case{"", {}},
             Case{"tx", {}},
             Case{"\u00f1\u00f3", {}},
             Case{"html", {}},
             Case{"a.txt", {}},
         }) {
        SCOPED_TRACE("file type \"" + c.fileType + "\"");
        typeFileType(c.fileType);
        selectFolder(folder.path());
        EXPECT_EQ(shown(), listedState(folder, c.listed, entryCount));
    }
    EXPECT_TRUE(dialogs->messages().empty());
}

} // namespace
