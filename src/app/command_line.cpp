/*
 * Turns the arguments into a CommandLine without looking at any file. parseCommandLine searches
 * for help and version first; then the first argument decides between batchOptions, joinOptions
 * and the window's list of files. The helpers take the half-filled CommandLine by value and return
 * it completed, or a fresh one from wrong() that carries only the error. Reading stops at the
 * first fault, so one message is reported however many there are.
 */
#include "app/command_line.h"

#include <charconv>
#include <optional>

namespace {

using Action = CommandLine::Action;

// A whole number of digits alone from 1 to `most`.
std::optional<int> count(std::string_view text, int most)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The empty test must come before front(). Comparing `end` refuses "4x", and `ec` a number too
    // large for an int. With `most` 0 no text passes, which --part relies on.
    if (text.empty() || text.front() == '+' || text.front() == '-' || ec != std::errc() ||
        end != text.data() + text.size() || value < 1 || value > most)
        return std::nullopt;
    return value;
}

CommandLine only(Action action)
{
    CommandLine c;
    c.action = action;
    return c;
}

CommandLine wrong(std::string error)
{
    CommandLine c = only(Action::Wrong);
    c.error = std::move(error);
    return c;
}

// An option as given: its name, and its value when given as --name=value.
struct GivenOption {
    std::string name, value;
    // Tells "--output=", an empty value, from "--output", whose value is the next argument.
    bool hasValue = false;
};

GivenOption given(const std::string& arg)
{
    GivenOption o{arg, {}, false};
    // Cut at the first '=', so "--output=a=b" gives the value "a=b". Without the leading "--" the
    // argument stays whole, which keeps a file name such as "a=b.mut" intact.
    if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
        o.value = arg.substr(eq + 1);
        o.name.resize(eq);
        o.hasValue = true;
    }
    return o;
}

std::string unknown(const std::string& option) { return "unknown option '" + option + "'"; }

// batchOptions sets dryRun for a flag that is neither --force nor --quiet, so a name added here
// needs its own branch there. parseCommandLine also uses this to say that a flag belongs to
// --batch.
bool isFlag(const std::string& name) { return name == "--force" || name == "--quiet" || name == "--dry-run"; }

// The options of --batch after its file; the command line, or what is wrong with it.
CommandLine batchOptions(CommandLine c, const std::vector<std::string>& args, std::size_t i, int maxThreads)
{
    // `i` starts after the batch file, and also moves on below when a value is its own argument.
    // An option given twice keeps its last value, but an earlier bad value is still refused.
    for (; i < args.size(); ++i) {
        GivenOption o = given(args[i]);
        const std::string& option = o.name;
        if (isFlag(option)) {
            // "--force=no" is refused, where dropping the value would switch the flag on.
            if (o.hasValue)
                return wrong(option + " takes no value");
            (option == "--force" ? c.force : option == "--quiet" ? c.quiet : c.dryRun) = true;
            continue;
        }
        if (option != "--output" && option != "--part" && option != "--threads")
            return wrong(option.starts_with("-") ? unknown(option)
                                                 : "--batch takes one batch file; " + option + " is one more");
        if (!o.hasValue) {
            if (i + 1 >= args.size())
                return wrong(option + " needs a value");
            // Stepping over the value keeps the loop from reading it as a second batch file. It is
            // taken whatever it looks like, even with a leading '-'.
            o.value = args[++i];
        }
        const std::string& value = o.value;
        if (option == "--output") {
            // An empty folder must not get through: in the CommandLine it stands for the batch
            // file's own folder.
            if (value.empty())
                return wrong("--output needs a folder");
            c.outputFolder = value;
        } else if (option == "--part") {
            // "3/4" gives part 3 of 4. "5/4" fails because K is counted up to N, "3" because
            // without a slash N is 0, and "1/2/3" because "2/3" is no number. The single test of
            // `part` catches all of these.
            const std::size_t slash = value.find('/');
            // No N (0) leaves no K from 1 to N; a plain int, as GCC at -Os takes an empty
            // optional's value read under its own test for a read of an unset one.
            const int parts = slash == std::string::npos ? 0 : count(value.substr(slash + 1), 1 << 30).value_or(0);
            const auto part = count(value.substr(0, slash), parts);
            if (!part)
                return wrong("--part takes K/N, two whole numbers with 1 <= K <= N; not " + value);
            c.part = *part;
            c.parts = parts;
        } else {
            // The count starts at 1, so a number given here cannot be mistaken for 0, which means
            // that --threads was not given.
            const auto threads = count(value, maxThreads);
            if (!threads)
                return wrong("--threads takes a whole number from 1 to " + std::to_string(maxThreads) + "; not " +
                             value);
            c.threads = *threads;
        }
    }
    return c;
}

// The part files and options of --join after its output; the command line, or what is wrong.
CommandLine joinOptions(CommandLine c, const std::vector<std::string>& args, std::size_t i)
{
    for (; i < args.size(); ++i) {
        GivenOption o = given(args[i]);
        if (!o.name.starts_with("-")) {
            // Part files may stand before, between or after the options; their order is kept.
            c.files.push_back(args[i]);
        } else if (o.name == "--force" && !o.hasValue) {
            c.force = true;
        } else if (o.name == "--script") {
            if (!o.hasValue) {
                if (i + 1 >= args.size())
                    return wrong("--script needs the batch file (.min)");
                o.value = args[++i];
            }
            // Catches both "--script=" and an empty next argument. An empty joinScript would mean
            // that no batch file was given, and the check against it would be silently left out.
            if (o.value.empty())
                return wrong("--script needs the batch file (.min)");
            c.joinScript = o.value;
        } else {
            // Names the argument as given, so that "--force=yes", which also ends here, is shown
            // with its value.
            return wrong("--join takes part files, --script FILE.min and --force; not " + args[i]);
        }
    }
    // The output was taken before this loop, so "--join OUT.mut" alone ends here.
    if (c.files.empty())
        return wrong("--join needs the file to write and at least one part file");
    return c;
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args, int maxThreads)
{
    // This pass goes before all other checks, so "--batch --help" prints the usage instead of
    // asking for a batch file. The first of the two requests wins, and what follows "--" is not
    // searched.
    for (const std::string& a : args) {
        if (a == "--")
            break;
        if (a == "--help" || a == "-h")
            return only(Action::Help);
        if (a == "--version")
            return only(Action::Version);
    }
    CommandLine c;
    if (!args.empty() && args[0] == "--batch") {
        // A leading '-' is refused so that an option is not taken for the batch file; a file named
        // that way can be given as "./-a.min".
        if (args.size() < 2 || args[1].empty() || args[1].starts_with("-"))
            return wrong("--batch needs a batch file (.min)");
        c.action = Action::Batch;
        c.batchFile = args[1];
        return batchOptions(std::move(c), args, 2, maxThreads);
    }
    if (!args.empty() && args[0] == "--join") {
        if (args.size() < 2 || args[1].starts_with("-"))
            return wrong("--join needs the file to write and at least one part file");
        c.action = Action::Join;
        c.joinOutput = args[1];
        return joinOptions(std::move(c), args, 2);
    }
    // Holds until the first "--", which is itself dropped. After it everything is a file: "--
    // --batch" opens a file named "--batch". A lone "-" counts as a file as well.
    bool options = true;
    for (const std::string& a : args) {
        if (options && a == "--") {
            options = false;
        } else if (options && a.starts_with("-") && a.size() > 1) {
            // --batch and --join are recognised only as the first argument, so one met here came
            // too late.
            if (a == "--batch" || a == "--join")
                return wrong(a + " comes first, before any file");
            // Compared by name alone, so that "--threads=4" gets the same hint as "--threads".
            const std::string name = given(a).name;
            if (name == "--output" || name == "--part" || name == "--threads" || isFlag(name))
                return wrong(a + " belongs to --batch");
            if (name == "--script")
                return wrong(a + " belongs to --join");
            return wrong(unknown(a));
        } else {
            c.files.push_back(a);
        }
    }
    // The action is still Window here; without arguments the list of files is empty.
    return c;
}

std::string usageText()
{
    // The literals join into one text. It restates rules that batchOptions and joinOptions apply,
    // so a changed option must be changed here too.
    return "Usage:\n"
           "  arcolux [FILE...]\n"
           "      Starts the window. A result file (.mie) or a batch record file (.mut) is opened as\n"
           "      File > Read previous results opens it, a batch file (.min) runs after a question;\n"
           "      further files are drawn over the first graph where they fit. A data file of the\n"
           "      sphere's refractive index (.rix), of a size distribution (.dis) or of a light\n"
           "      source (.spe) is read as its menu item reads it, for the next New plot.\n"
           "  arcolux --batch FILE.min [--output DIR] [--part K/N] [--threads N] [--force] [--quiet]\n"
           "                  [--dry-run]\n"
           "      Runs a batch file without a window and writes its records (.mut) into DIR\n"
           "      (default: the batch file's folder). --part K/N computes the K-th of N contiguous\n"
           "      shares of the batch's runs into NAME-partKofN.mut; --threads N computes on N\n"
           "      threads. A record file that exists is not replaced unless --force is given.\n"
           "      A line for each run goes to stderr; --quiet leaves them out. --dry-run checks the\n"
           "      batch and its output folder, lists its runs and their count, and computes nothing.\n"
           "      Exit status 0 when every run computed, 1 otherwise (a refused batch writes\n"
           "      nothing), 2 for a wrong command line, 128 + the signal's number when ended by\n"
           "      SIGTERM or SIGINT (no temporary file is left).\n"
           "  arcolux --join OUT.mut PART.mut... [--script FILE.min] [--force]\n"
           "      Joins the record files of every part of a batch into OUT.mut, the file the whole\n"
           "      batch writes, after checking that they are the whole parts of one batch (of\n"
           "      FILE.min as it is now, when given). OUT.mut is not replaced unless --force is given.\n"
           "  arcolux --help      prints this usage\n"
           "  arcolux --version   prints the program's name and version\n"
           "\n"
           "Environment:\n"
           "  ARCOLUX_THREADS     the number of threads to compute on (--threads overrides it)\n"
           "  ARCOLUX_ISA         baseline, avx2 or avx512: the widest instruction set the\n"
           "                      calculations use (default: the widest the processor offers)\n"
           "  SOURCE_DATE_EPOCH   seconds since 1970: the date and time every batch record carries,\n"
           "                      so that two runs give the same bytes\n"
           "  QT_QPA_PLATFORM     the window system of the window (a batch without one takes\n"
           "                      \"offscreen\" when it is not set)\n"
           "  XDG_CONFIG_HOME     where the window keeps its settings (arcolux/arcolux.conf; default\n"
           "                      ~/.config); a batch without a window reads and writes none\n";
}

// `error` comes without prefix, closing stop or line end, as in "arcolux: --output needs a folder;
// try 'arcolux --help'".
std::string wrongCommandLineText(const std::string& error)
{
    return "arcolux: " + error + "; try 'arcolux --help'\n";
}
