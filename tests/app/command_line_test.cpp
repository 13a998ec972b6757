// The command line: what each form of it asks for, and what is refused as a wrong one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

using Action = CommandLine::Action;

// Rows fill this struct by position, so a member added anywhere but at the end shifts the values
// of the longer rows. The defaults are what the parser must leave in a field the command line does
// not mention, which lets a row stop at its last telling value.
struct Case {
    std::vector<std::string> args;
    Action action;
    // Holds the files to open for a window, but the part files for a join. The batch file, the
    // join's output and its script have fields of their own and must not turn up here.
    std::vector<std::string> files = {};
    std::string batchFile = {}, outputFolder = {};
    // 0 stands for an option not given. It cannot be mistaken for a given value, since --part
    // needs K of at least 1 and --threads starts at 1.
    int part = 0, parts = 0, threads = 0;
    std::string joinOutput = {};
    bool force = false, quiet = false, dryRun = false;
    std::string joinScript = {};
};

TEST(CommandLine, EachFormAsksForItsAction)
{
    // The rows also fix precedence and spelling: after "--" even "--odd.mie" is a file, a lone "-"
    // is a file too, --help wins over a --batch before it, and "--part=10/10" means the same as
    // "--part" "10/10". In a join, "p1.mut --script x.min p2.mut" still gives both parts, in
    // order.
    const Case cases[] = {
        {{}, Action::Window},
        {{"a.mie", "b.mut"}, Action::Window, {"a.mie", "b.mut"}},
        {{"--", "--odd.mie", "-"}, Action::Window, {"--odd.mie", "-"}},
        {{"-"}, Action::Window, {"-"}},
        {{"--help"}, Action::Help},
        {{"-h"}, Action::Help},
        {{"a.mie", "--version"}, Action::Version},
        {{"--batch", "x.min", "--help"}, Action::Help},
        {{"--batch", "x.min"}, Action::Batch, {}, "x.min"},
        {{"--batch", "x.min", "--output", "out", "--part", "3/10", "--threads", "4"}, Action::Batch, {}, "x.min", "out",
         3, 10, 4},
        {{"--batch", "x.min", "--part=10/10", "--output=o", "--threads=256"}, Action::Batch, {}, "x.min", "o", 10, 10,
         256},
        {{"--join", "all.mut", "p1.mut", "p2.mut"}, Action::Join, {"p1.mut", "p2.mut"}, {}, {}, 0, 0, 0, "all.mut"},
        {{"--batch", "x.min", "--force", "--quiet", "--dry-run"}, Action::Batch, {}, "x.min", {}, 0, 0, 0, {}, true,
         true, true},
        {{"--batch", "x.min", "--dry-run", "--part", "1/2"}, Action::Batch, {}, "x.min", {}, 1, 2, 0, {}, false, false,
         true},
        {{"--join", "all.mut", "p1.mut", "--script", "x.min", "p2.mut", "--force"}, Action::Join, {"p1.mut", "p2.mut"},
         {}, {}, 0, 0, 0, "all.mut", true, false, false, "x.min"},
        {{"--join", "all.mut", "--script=x.min", "p1.mut"}, Action::Join, {"p1.mut"}, {}, {}, 0, 0, 0, "all.mut",
         false, false, false, "x.min"},
    };
    for (const Case& c : cases) {
        // The arguments joined by spaces name the row in a failure; for the row without arguments
        // this text is empty.
        std::string shown;
        for (const auto& a : c.args)
            shown += a + " ";
        // 256 is the highest thread count taken: the row with --threads=256 passes here, while the
        // next test has 257 refused with "from 1 to 256".
        const CommandLine l = parseCommandLine(c.args, 256);
        // The parser's error is printed as well, so a row wrongly refused shows the reason at
        // once.
        EXPECT_EQ(l.action, c.action) << shown << l.error;
        EXPECT_EQ(l.files, c.files) << shown;
        EXPECT_EQ(l.batchFile, c.batchFile) << shown;
        EXPECT_EQ(l.outputFolder, c.outputFolder) << shown;
        // "--part 3/10" must arrive as part 3 and parts 10; the row's unequal numbers would reveal
        // a swap.
        EXPECT_EQ(l.part, c.part) << shown;
        EXPECT_EQ(l.parts, c.parts) << shown;
        EXPECT_EQ(l.threads, c.threads) << shown;
        EXPECT_EQ(l.joinOutput, c.joinOutput) << shown;
        EXPECT_EQ(l.force, c.force) << shown;
        EXPECT_EQ(l.quiet, c.quiet) << shown;
        EXPECT_EQ(l.dryRun, c.dryRun) << shown;
        EXPECT_EQ(l.joinScript, c.joinScript) << shown;
        EXPECT_EQ(l.error, "") << shown;
    }
}

// Texts are compared whole, so a reworded message needs its row changed too.
TEST(CommandLine, AWrongCommandLineSaysWhatIsWrong)
{
    // Numbers are tried just outside their limits (0/3 and 4/3, 0 and 257) and in forms a lenient
    // conversion would accept ("1/+3", "1 /3", "2x"). An option is not taken for a missing file
    // name: in "--join --force p.mut" only p.mut counts, which is one file too few.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"a.mie", "-x"}, "unknown option '-x'"},
        {{"--batch"}, "--batch needs a batch file (.min)"},
        {{"--batch", "--part", "1/2"}, "--batch needs a batch file (.min)"},
        {{"--batch", "x.min", "y.min"}, "--batch takes one batch file; y.min is one more"},
        {{"--batch", "x.min", "--part"}, "--part needs a value"},
        {{"--batch", "x.min", "--output="}, "--output needs a folder"},
        {{"--batch", "x.min", "--part", "0/3"}, "--part takes K/N, two whole numbers with 1 <= K <= N; not 0/3"},
        {{"--batch", "x.min", "--part", "4/3"}, "--part takes K/N, two whole numbers with 1 <= K <= N; not 4/3"},
        {{"--batch", "x.min", "--part", "3"}, "--part takes K/N, two whole numbers with 1 <= K <= N; not 3"},
        {{"--batch", "x.min", "--part", "1/+3"}, "--part takes K/N, two whole numbers with 1 <= K <= N; not 1/+3"},
        {{"--batch", "x.min", "--part", "1 /3"}, "--part takes K/N, two whole numbers with 1 <= K <= N; not 1 /3"},
        {{"--batch", "x.min", "--threads", "0"}, "--threads takes a whole number from 1 to 256; not 0"},
        {{"--batch", "x.min", "--threads", "257"}, "--threads takes a whole number from 1 to 256; not 257"},
        {{"--batch", "x.min", "--threads", "2x"}, "--threads takes a whole number from 1 to 256; not 2x"},
        {{"--batch", "x.min", "--verbose"}, "unknown option '--verbose'"},
        {{"--batch", "x.min", "--force=yes"}, "--force takes no value"},
        {{"--join", "all.mut"}, "--join needs the file to write and at least one part file"},
        {{"--join", "--force", "p.mut"}, "--join needs the file to write and at least one part file"},
        {{"--join", "all.mut", "--script", "x.min"}, "--join needs the file to write and at least one part file"},
        {{"--join", "all.mut", "p.mut", "--script"}, "--script needs the batch file (.min)"},
        {{"--join", "all.mut", "p.mut", "--part"}, "--join takes part files, --script FILE.min and --force; not --part"},
        {{"a.mie", "--batch", "x.min"}, "--batch comes first, before any file"},
        {{"--threads", "2"}, "--threads belongs to --batch"},
        {{"--output=o", "a.mie"}, "--output=o belongs to --batch"},
        {{"--force", "a.mie"}, "--force belongs to --batch"},
        {{"a.mie", "--script=x.min"}, "--script=x.min belongs to --join"},
    };
    for (const auto& c : cases) {
        const CommandLine l = parseCommandLine(c.args, 256);
        // The expected text labels the row here, as the arguments are not printed.
        EXPECT_EQ(l.action, Action::Wrong) << c.error;
        EXPECT_EQ(l.error, c.error);
    }
    // The terminal gets one line for it, not the whole usage.
    EXPECT_EQ(wrongCommandLineText("unknown option '--x'"), "arcolux: unknown option '--x'; try 'arcolux --help'\n");
}

} // namespace
