// Every reader of the program's files, given what is no file it can read (a folder, a device,
// a file that is not there): each refuses it with the system's or our reason in its own
// message, and none waits, throws or takes it for an empty file. The result files (.mie, .mut)
// and the parts of a join are read whole by readFileBytes (platform_core's tests), the others
// through TextFileReader, which reads by it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "app/join_command.h"
#include "colour/light_source_file.h"
#include "distributions/dis_file.h"
#include "files/batch_script.h"
#include "platform/core/file_access.h"
#include "platform/core/text_file.h"
#include "refractive/rix_file.h"
#include "refractive/sellmeier_file.h"
#include "settings/coated_values.h"
#include "support/scratch.h"

namespace {

namespace fs = std::filesystem;

// A reader's message for the file at a path, or "" when it took the file.
struct Reader {
    const char* name;
    std::function<std::string(const std::string&)> read;
};

// A reader of a text file: its message when `read` refuses the file (a Refusal), else "".
template <class Refusal, class Read, class Message>
std::function<std::string(const std::string&)> textReader(Read read, Message message)
{
    return [read, message](const std::string& path) {
        TextFileReader in(path);
        const auto r = read(in);
        const auto* refusal = std::get_if<Refusal>(&r);
        return refusal ? message(*refusal, path) : std::string();
    };
}

const Reader kReaders[] = {
    {"batch file (.min)",
     textReader<files::BatchRefusal>([](TextFileReader& in) { return files::readBatchScript(in, files::BatchHeader::Required); },
                                     [](const auto& e, const std::string&) { return files::batchRefusalText(e, "x.min"); })},
    {"refractive index data file (.rix)",
     textReader<refractive::RixError>(refractive::read_rix, [](const auto& e, const std::string& path) {
         return refractive::rix_error_message(e, path, false);
     })},
    {"index of the medium (.rix)", textReader<refractive::RixError>(refractive::read_rix, [](const auto& e, const std::string& path) {
         return refractive::rix_error_message(e, path, true);
     })},
    {"coated sphere's layer (.rix)",
     [](const std::string& path) {
         layered::CoatedLayerValues layer;
         return layered::ReadLayerFile(path, layer).value_or("");
     }},
    {"size distribution (.dis)",
     [](const std::string& path) {
         TextFileReader in(path);
         const auto r = distributions::readSizeDistribution(in, {});
         return r.fault == distributions::SizeDistFault::None ? std::string()
                                                              : distributions::sizeDistMessage(r, path);
     }},
    {"light source's spectrum (.spe)",
     textReader<colour::SpectrumFileRefusal>(colour::readSpectrumFile,
                                             [](const auto& e, const std::string&) { return colour::spectrumFileMessage(e); })},
    {"result file or records (.mie, .mut)", [](const std::string& path) { return readFileBytes(path).error; }},
    {"parts of a join (.mut)",
     [](const std::string& path) {
         std::ostringstream err;
         joinPartFiles({scratchPath("joined.mut"), {path}, {}, false}, err);
         return err.str();
     }},
    {"batch file of a join (.min)",
     [](const std::string& path) {
         std::ostringstream err;
         joinPartFiles({scratchPath("joined.mut"), {}, path, false}, err);
         return err.str();
     }},
};

TEST(FileReaders, EveryReaderRefusesWhatIsNoFileWithItsReason)
{
    const fs::path dir = scratchPath("readers");
    fs::create_directories(dir / "folder");
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {(dir / "folder").string(), "it is a folder, not a file"},
        {"/dev/zero", "it is a device, a pipe or a socket, not a file"},
        {(dir / "absent").string(), "No such file or directory"},
    };
    for (const Reader& r : kReaders)
        for (const auto& c : cases) {
            const std::string message = r.read(c.path);
            EXPECT_NE(message.find(c.reason), std::string::npos) << r.name << ", " << c.path << ": " << message;
        }
    // The materials file at start-up: no materials from it, and no failure.
    for (const auto& c : cases)
        EXPECT_FALSE(refractive::readSellmeierFile(c.path).ok) << c.path;
    EXPECT_FALSE(fs::exists(scratchPath("joined.mut")));
}

} // namespace
