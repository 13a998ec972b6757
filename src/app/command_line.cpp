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

// The options of --batch after its file; the command line, or what is wrong with it.
CommandLine batchOptions(CommandLine c, const std::vector<std::string>& args, std::size_t i, int maxThreads)
{
    for (; i < args.size(); ++i) {
        std::string option = args[i];
        std::string value;
        bool hasValue = false;
        if (const std::size_t eq = option.find('='); option.starts_with("--") && eq != std::string::npos) {
            value = option.substr(eq + 1);
            option.resize(eq);
            hasValue = true;
        }
        if (option != "--output" && option != "--part" && option != "--threads")
            return wrong(option.starts_with("-") ? "unknown option " + option
                                                 : "--batch takes one batch file; " + option + " is one more");
        if (!hasValue) {
            if (i + 1 >= args.size())
                return wrong(option + " needs a value");
            value = args[++i];
        }
        if (option == "--output") {
            if (value.empty())
                return wrong("--output needs a folder");
            c.outputFolder = value;
        } else if (option == "--part") {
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
            const auto threads = count(value, maxThreads);
            if (!threads)
                return wrong("--threads takes a whole number from 1 to " + std::to_string(maxThreads) + "; not " +
                             value);
            c.threads = *threads;
        }
    }
    return c;
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args, int maxThreads)
{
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
        if (args.size() < 2 || args[1].empty() || args[1].starts_with("-"))
            return wrong("--batch needs a batch file (.min)");
        c.action = Action::Batch;
        c.batchFile = args[1];
        return batchOptions(std::move(c), args, 2, maxThreads);
    }
    if (!args.empty() && args[0] == "--join") {
        if (args.size() < 3)
            return wrong("--join needs the file to write and at least one part file");
        c.action = Action::Join;
        c.joinOutput = args[1];
        c.files.assign(args.begin() + 2, args.end());
        for (const std::string& f : c.files)
            if (f.starts_with("-"))
                return wrong("--join takes files only; not " + f);
        return c;
    }
    bool options = true;
    for (const std::string& a : args) {
        if (options && a == "--") {
            options = false;
        } else if (options && a.starts_with("-") && a.size() > 1) {
            if (a == "--batch" || a == "--join")
                return wrong(a + " comes first, before any file");
            if (a.starts_with("--output") || a.starts_with("--part") || a.starts_with("--threads"))
                return wrong(a + " belongs to --batch");
            return wrong("unknown option " + a);
        } else {
            c.files.push_back(a);
        }
    }
    return c;
}

std::string usageText()
{
    return "Usage:\n"
           "  arcolux [FILE...]\n"
           "      Starts the window. A result file (.mie) or a batch record file (.mut) is opened as\n"
           "      File > Read previous results opens it, a batch file (.min) runs after a question;\n"
           "      further files are drawn over the first graph where they fit. A data file of the\n"
           "      sphere's refractive index (.rix), of a size distribution (.dis) or of a light\n"
           "      source (.spe) is read as its menu item reads it, for the next New plot.\n"
           "  arcolux --batch FILE.min [--output DIR] [--part K/N] [--threads N]\n"
           "      Runs a batch file without a window and writes its records (.mut) into DIR\n"
           "      (default: the batch file's folder). --part K/N computes the K-th of N contiguous\n"
           "      shares of the batch's runs into NAME-partKofN.mut; --threads N computes on N\n"
           "      threads. Exit status 0 when every run computed, 1 otherwise (a refused batch\n"
           "      writes nothing), 2 for a wrong command line.\n"
           "  arcolux --join OUT.mut PART.mut...\n"
           "      Joins the record files of every part of a batch into OUT.mut, the file the whole\n"
           "      batch writes.\n"
           "  arcolux --help      prints this usage\n"
           "  arcolux --version   prints the program's name and version\n";
}
