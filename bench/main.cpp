/*
 * Runs the benchmark program. It parses the command line into a Plan and starts a QApplication, on
 * the offscreen platform unless one is chosen. One WindowDriver serves every measurement: listing
 * rows first, then batch rows, each over a freshly made bench folder. The table, the listing
 * growth and the targets print at the end. Exit status is 0, or 1 for a failure or an unforeseen
 * dialog, or 2 for a bad command line.
 */
#include "BatchBench.h"
#include "BenchFolder.h"
#include "ListingBench.h"
#include "ProcessMemory.h"
#include "Report.h"
#include "Targets.h"
#include "WindowDriver.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

namespace {

// By default both walks run at two sizes, nine runs each. --tiny replaces sizes and runs after
// parsing, so it wins over --runs wherever it stands.
struct Plan {
    bool tiny = false;
    bool listing = true;
    bool batch = true;
    int runs = 9;
    std::vector<int> listingSizes{10'000, 100'000};
    std::vector<int> batchSizes{1'000, 10'000};
};

const char usage[] =
    "usage: quorvelle_bench [--tiny] [--runs N] [--only listing|batch]\n"
    "  --tiny          every row once, at 50 entries (a quick check that it runs)\n"
    "  --runs N        runs per row, of which the median is shown (default 9)\n"
    "  --only WALK     measure one walk alone, say under a profiler (no targets shown)\n";

bool parsePlan(int argc, char** argv, Plan& plan) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--tiny") == 0) {
            plan.tiny = true;
        } else if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            // atoi gives 0 for text that is not a number, which the check rejects along with
            // negative counts.
            plan.runs = std::atoi(argv[++i]);
            if (plan.runs < 1)
                return false;
        } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
            std::string walk = argv[++i];
            // Both walks are set from the one word, so a later --only replaces an earlier one;
            // "--only batch" makes listing false and batch true.
            plan.listing = walk == "listing";
            plan.batch = walk == "batch";
            if (!plan.listing && !plan.batch)
                return false;
        } else {
            // An unknown word, or --runs or --only with no value after it, fails the whole parse.
            return false;
        }
    }
    if (plan.tiny) {
        plan.runs = 1;
        plan.listingSizes = {50};
        plan.batchSizes = {50};
    }
    return true;
}

// 16 bytes: one short line.
std::string shortText() {
    return "Quorvelle bench\n";
}

// 64 KiB of lines of 64 bytes each.
std::string longText() {
    // Each line is 63 'x' and a newline, 64 bytes. Its first four bytes become 1000+i, four digits
    // for i from 0 to 1023 (1000 to 2023), so 1024 lines make 65536 bytes.
    std::string line = std::string(63, 'x') + "\n";
    std::string text;
    for (int i = 0; i < 1024; ++i) {
        line.replace(0, 4, std::to_string(1000 + i));
        text += line;
    }
    return text;
}

int runBenchmarks(const Plan& plan) {
    bench::WindowDriver window;
    window.setFileType(bench::benchFileType);
    // Reset after the window has opened, so the window's start is left out of a peak that can be
    // reset. The answer goes to printTable.
    bool peakIsPerRun = bench::ProcessMemory::resetPeakResident();

    std::vector<bench::Row> rows;
    int64_t growth = 0;
    if (plan.listing) {
        for (int size : plan.listingSizes) {
            bench::BenchFolder folder = bench::BenchFolder::forListing(size);
            if (!plan.tiny)
                folder.waitUntilStampSettles();
            // Growth is taken once, at the last listing size (the largest by default), before that
            // size's timed runs.
            if (size == plan.listingSizes.back())
                growth = bench::listingGrowth(window, folder);
            rows.push_back(bench::measureListing(window, folder, plan.runs));
        }
        // Empties the list so the batch rows do not start with the last listing still held in the
        // window.
        window.clearList();
    }
    if (plan.batch) {
        for (int size : plan.batchSizes) {
            bench::BenchFolder folder = bench::BenchFolder::forBatch(size);
            if (!plan.tiny)
                folder.waitUntilStampSettles();
            // Each batch size gives two rows, with the 16-byte text and then the 64 KiB text.
            for (const std::string& text : {shortText(), longText()})
                rows.push_back(bench::measureBatch(window, folder, text, plan.runs));
        }
    }

    bench::printTable(rows, plan.runs, peakIsPerRun);
    if (plan.listing)
        std::printf("\nListing %s entries made the open window's resident size grow by %s.\n",
                    bench::withThousands(plan.listingSizes.back()).c_str(),
                    bench::megabytes(growth).c_str());
    // Targets are judged only for full sizes with both walks run, since targetsOf takes rows of
    // both walks and the listing growth.
    if (plan.tiny)
        std::printf("\n--tiny: the targets apply to the full sizes only.\n");
    else if (plan.listing && plan.batch)
        bench::printTargets(bench::targetsOf(rows, growth));
    // A dialog the script did not foresee fails the run, after the table is printed, even when
    // every measurement finished.
    if (window.dialogs().unforeseenDialogs() != 0) {
        std::fprintf(stderr, "quorvelle_bench: %d dialogs came that the script did not foresee\n",
                     window.dialogs().unforeseenDialogs());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Plan plan;
    if (!parsePlan(argc, argv, plan)) {
        std::fputs(usage, stderr);
        return 2;
    }
    // The offscreen platform lets the bench run with no display unless the caller chose a
    // platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt is shown only the program name, so no bench option reaches Qt's own argument parsing. The
    // count must outlive the application, which keeps a reference to it.
    int qtArgumentCount = 1;
    QApplication application(qtArgumentCount, argv);
    try {
        // An exception from measuring, such as batchAppend's, becomes exit status 1 with its
        // message. runBenchmarks' WindowDriver is destroyed before the message prints.
        return runBenchmarks(plan);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "quorvelle_bench: %s\n", failure.what());
        return 1;
    }
}
