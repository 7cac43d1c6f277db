#pragma once

// The fault matrix: one table of folders, each with one thing that goes wrong, run through the
// real window by one test. Its rows are in FaultMatrixRows.cpp (what the world does to a folder)
// and MendedEntryRows.cpp (an entry that stops the batch until the person mends it).
#include "BatchWindowTest.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace fault_matrix {

// A text with a character of more than one byte and a line break.
inline const std::string kText = "+appended \u2713\n";

// How a row's first batch ends.
enum class Ending {
    // Every matching file got the text; the window is empty again; "Process completed!".
    Completed,
    // The batch stopped at one entry and said which and why; the list keeps the entries that
    // did not get the text.
    StoppedAtEntry,
    // The batch failed before its question.
    FailedBeforeQuestion,
    // The listing failed, so Batch Append was never enabled.
    ListingFailed,
};

// A folder, one thing that goes wrong with it, and what must come of it.
struct Plan {
    // The folder chosen in the folder dialog.
    std::string folder;
    // The text typed into the "Append" page.
    std::string text = kText;
    // The rows that the listing shows, and the folder's entry count.
    std::vector<std::string> rows;
    int32_t entries = 0;
    // The entries that get the text once; every other entry stays byte for byte as it was,
    // except those checked apart.
    std::set<std::string> appended;
    std::set<std::string> checkedApart;
    Ending ending = Ending::Completed;
    // The message that a failing run ends with.
    std::string failure;
    // Where the bar stands when the batch stops: the position of the entry appended last.
    int32_t stoppedAt = 0;

    // Each returns what it holds for the time of the whole run, of the listing or of the batch.
    std::function<std::shared_ptr<void>()> wholeRun;
    std::function<std::shared_ptr<void>()> whileListing;
    std::function<std::shared_ptr<void>()> whileBatchRuns;
    std::function<void()> afterListing;
    // Checks what the generic comparison leaves out, given the field's text.
    std::function<void(const std::string& text)> checkApart;
    // What the person does about the entry that stopped the batch before pressing Batch Append
    // again; none for a row that ends with its first batch.
    std::function<void()> mend;
    // Whether the troubled entry, once mended, is a file that gets the text; otherwise the mend
    // has taken it out of the folder.
    bool mendedEntryGetsText = false;
    // What the row needs until its end.
    std::vector<std::shared_ptr<void>> keepAlive;
    std::string skipReason;
};

struct Row {
    const char* name;
    Plan (*build)(const TempFolder& base);
    std::chrono::seconds timeLimit{20};
    friend void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }
};

// The entry at which the batch stops in the rows built by stoppingAtTheTroubledEntry.
inline const std::string kTroubledEntry = "m.txt";

// a.txt, the troubled m.txt that the row makes, n.dat that never matches, and z.txt after it:
// the batch appends a.txt and stops at m.txt with the error.
Plan stoppingAtTheTroubledEntry(const std::string& folder, int errorNumber);

// Holds nothing; runs the action when released.
std::shared_ptr<void> onRelease(std::function<void()> action);

} // namespace fault_matrix

class FaultMatrixTest : public BatchWindowTest,
                        public testing::WithParamInterface<fault_matrix::Row> {
protected:
    // Mends the troubled entry, presses Batch Append again and checks the end: `before` describes
    // the folder's entries before the first batch, `rowsLeft` is the list that it left.
    void expectTheRestAppendedOnceMended(const fault_matrix::Plan& plan,
                                         const std::map<std::string, std::string>& before,
                                         const std::vector<std::string>& rowsLeft,
                                         const std::string& text);
    void expectAFreshListingStillWorks();
};
