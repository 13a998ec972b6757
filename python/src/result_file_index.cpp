// The run request of a result file with the index data a window holds once it has opened the
// file: the sphere's and the medium's user tables the file carries, the material's name, and
// the data files the caller names for an index that came from a data file (a result file names
// only the file's material). The built-in water tables come with every request.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <variant>

#include "arrays.h"
#include "calls.h"
#include "colour/light_source_file.h"
#include "distributions/dis_file.h"
#include "engine/request_of.h"
#include "files/result_file.h"
#include "platform/core/numbers.h"
#include "platform/core/text_file.h"
#include "refractive/rix_file.h"
#include "settings/settings_file.h"
#include "timedomain/impulse_pulse.h"

namespace pyarcolux {

namespace {

// A table of the file as its dialog holds it: each value shown as text and read back from the
// box, as the window's run reads it.
refractive::UserTable userTableOf(const files::UserTable& t)
{
    refractive::UserTable u;
    for (std::size_t j = 0; j < 4; ++j) {
        u.lambda[j] = static_cast<float>(textValue(plainText(t.wavelength[j])));
        u.index[j] = static_cast<float>(textValue(plainText(t.index[j])));
    }
    return u;
}

// A data file read with the program's reader, or a ValueError that names it and what is wrong.
refractive::RixTable dataFileAt(const std::string& path, const char* argument, bool medium)
{
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        throw py::value_error(std::string(argument) + " = " + path + ": there is no such index data file");
    TextFileReader file(path);
    auto read = refractive::read_rix(file);
    if (const auto* refusal = std::get_if<refractive::RixError>(&read)) {
        // The message box's lines as one line: its head (which names the file), then the rest.
        std::istringstream lines(refractive::rix_error_message(*refusal, path, medium));
        std::string text, part;
        bool head = true;
        while (std::getline(lines, part, '\r')) {
            if (part.empty())
                continue;
            text += (text.empty() ? "" : head ? ": " : " ") + part;
            head = text == part;
        }
        throw py::value_error(std::string(argument) + ": " + text);
    }
    return std::get<refractive::RixTable>(std::move(read));
}

refractive::DataFileSource sourceOf(const refractive::RixTable& t)
{
    return {{t.lambda, t.n, t.k}, t.count};
}

// A size-distribution file's table as the window keeps it once read with the options of the
// settings: each row's radius (or its class's centre) and its number, in single precision.
distributions::SizeTable sizeTableAt(const std::string& path, const settings::Settings& s)
{
    TextFileReader file(path);
    if (!file.ok())
        throw py::value_error("distribution_file = " + path + ": " + file.error().text());
    const distributions::SizeDistResult r = distributions::readSizeDistribution(
        file, {s.distributionFile.perMicrometre == 1,
               s.distributionFile.numbers == settings::ParticleNumbers::Normalised});
    if (r.fault != distributions::SizeDistFault::None) {
        std::string message = distributions::sizeDistMessage(r, path);
        std::replace(message.begin(), message.end(), '\r', ' ');
        throw py::value_error("distribution_file: " + message);
    }
    const distributions::SizeDistData& d = r.data;
    distributions::SizeTable t;
    for (std::int32_t i = 1; i <= d.count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        t.radius.push_back(d.uniform ? d.radius[k] : d.midRadius[k]);
        t.number.push_back(d.number[k]);
    }
    return t;
}

// The samples of a light-source spectrum file, read with the program's reader.
void spectrumFileAt(const std::string& path, engine::IndexData& data)
{
    TextFileReader file(path);
    if (!file.ok())
        throw py::value_error("spectrum_file = " + path + ": " + file.error().text());
    auto read = colour::readSpectrumFile(file);
    if (const auto* refusal = std::get_if<colour::SpectrumFileRefusal>(&read)) {
        std::string message = colour::spectrumFileMessage(*refusal);
        std::replace(message.begin(), message.end(), '\r', ' ');
        throw py::value_error("spectrum_file = " + path + ": " + message);
    }
    auto& samples = std::get<colour::SpectrumSamples>(read);
    data.spectrumFileWavelengths = std::move(samples.wavelengths);
    data.spectrumFileValues = std::move(samples.values);
}

// The pulse of a file's impulse response, as the window's reading of the file leaves its dialog:
// the sampling factor from the sample spacing (a quarter of the carrier's period over it).
void pulseOfFile(const files::ImpulseBlock& h, settings::ImpulseValues& v)
{
    v.pulseShape = h.pulseShape;
    v.pulseDuration = plainText(h.pulseDuration * 1e15);
    v.fftPoints = plainText(h.fftPoints);
    v.cutOff = plainText(static_cast<std::int32_t>(h.cutOff));
    const float dtFs = h.fftPoints > 0 ? h.timeWindow / static_cast<float>(h.fftPoints) : 0.0f;
    const double lambda = textValue(h.wavelength);
    v.sampling = plainText(dtFs > 0 ? std::round(lambda / timedomain::kLightMicronsPerFs / 4 / dtFs) : 0.0);
}

engine::RunRequest requestOfFile(const std::string& path, const std::string& sphereFile, const std::string& mediumFile,
                                 const std::string& distributionFile, const std::string& spectrumFile)
{
    const files::ResultFile f = resultFileAt(path);
    settings::Settings s;
    settings::readSettingsBlocks(f, s);
    if (f.impulse)
        pulseOfFile(*f.impulse, s.impulse);
    engine::IndexData data;
    data.sphereMaterial = f.sphereMaterial;
    // A coated sphere's layers as the file's block holds them, its layers' data files read again.
    if (f.coatedSphere)
        settings::readCoatedBlock(*f.coatedSphere, data.coated, [&path](std::string refusal) {
            std::replace(refusal.begin(), refusal.end(), '\r', ' ');
            throw py::value_error(path + ": " + refusal);
        });
    const bool sphereUser = s.window.sphereIndex == settings::SphereIndex::User;
    const bool mediumUser = s.window.mediumIndex == settings::MediumIndex::User;
    if ((sphereUser && !f.userSphere) || (mediumUser && !f.userMedium))
        throw py::value_error(path + ": the " + (sphereUser && !f.userSphere ? "sphere's" : "medium's") +
                              " index comes from a user's table that the file does not hold");
    if (sphereUser)
        data.sphereUser = userTableOf(*f.userSphere);
    if (mediumUser)
        data.mediumUser = userTableOf(*f.userMedium);
    // The tables live until the request is made: it holds the indices looked up in them.
    std::optional<refractive::RixTable> sphereTable, mediumTable;
    const auto fileOf = [&path](bool used, const std::string& given, bool medium, const std::string& material,
                                std::optional<refractive::RixTable>& table) -> std::optional<refractive::DataFileSource> {
        if (!used)
            return std::nullopt;
        const char* argument = medium ? "medium_file" : "sphere_file";
        if (given.empty())
            throw py::value_error(path + ": the " + (medium ? "medium's" : "sphere's") +
                                  " index comes from the data file of \"" + material +
                                  "\", which a result file does not name; give its path as " + argument);
        table = dataFileAt(given, argument, medium);
        return sourceOf(*table);
    };
    data.sphereFile = fileOf(s.window.sphereIndex == settings::SphereIndex::File, sphereFile, false, f.sphereMaterial,
                             sphereTable);
    data.mediumFile = fileOf(s.window.mediumIndex == settings::MediumIndex::File, mediumFile, true, f.mediumName,
                             mediumTable);
    const bool special = s.window.sizes == settings::Sizes::Disperse && s.window.distribution == "Special";
    const distributions::SizeTable table =
        special && !distributionFile.empty() ? sizeTableAt(distributionFile, s) : distributions::SizeTable{};
    if (s.window.spectrum == settings::Spectrum::File && !spectrumFile.empty())
        spectrumFileAt(spectrumFile, data);
    const engine::RequestOf r = engine::requestOf(s, data, table);
    // The tables a result file names but does not hold, asked for where the request reads them.
    if (!r.request && r.setting == "distribution" && special && distributionFile.empty())
        throw py::value_error(path + ": the size distribution comes from a size-distribution file (.dis), which a "
                                     "result file does not hold; give its path as distribution_file");
    if (r.request && r.request->light.white() && s.window.spectrum == settings::Spectrum::File && spectrumFile.empty())
        throw py::value_error(path + ": the light source is a spectrum file, which a result file does not hold; give "
                                     "its path as spectrum_file");
    if (!r.request)
        throw py::value_error(path + ": " + r.reason + " (" + r.setting + ")");
    return *r.request;
}

} // namespace

void addResultFileRequest(py::module_& m)
{
    m.def("request_of_result_file", &requestOfFile, py::arg("path"), py::arg("sphere_file"), py::arg("medium_file"),
          py::arg("distribution_file"), py::arg("spectrum_file"));
}

} // namespace pyarcolux
