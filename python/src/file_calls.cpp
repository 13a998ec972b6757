// The program's files read and written: result files (.mie) and the records of batch result
// files (.mut), through the same Qt-free readers and writers the window uses. A file is written
// whole or not at all.
#include <cmath>
#include <fstream>
#include <iterator>

#include "arrays.h"
#include "calls.h"
#include "files/batch_record.h"
#include "files/batch_results.h"
#include "files/result_file.h"
#include "platform/core/clock.h"
#include "platform/core/replace_file.h"
#include "settings/kind_traits.h"

namespace pyarcolux {

namespace {

// Reads and writes the program's two kinds of file for Python. For reading, the whole file is
// loaded into memory and given to a reader that returns either a value or a refusal; a refusal
// becomes a ValueError with the path and the place, a value becomes a dict or a list of dicts. For
// writing, the caller fills an object of texts and passes complex amplitudes, from which the
// intensities are derived here, and the finished record goes out in one writeFileWhole call.
// resultFileAt stands outside the unnamed namespaces, so other sources can read a result file
// without the dict.
std::string bytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw py::value_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

template <typename T>
py::object optionalOf(const std::optional<T>& v)
{
    // Tells a missing value from an empty or zero one: an absent text becomes None, while a text
    // that is present but empty stays an empty string.
    return v ? py::cast(*v) : py::none();
}

// ---- Result files.

} // namespace

files::ResultFile resultFileAt(const std::string& path)
{
    files::ReadSettings settings;
    // The reader gets its method names from this function, which keeps the table of methods out of
    // it. An unknown name gives nullopt, not a default.
    settings.methodCode = [](std::string_view name) -> std::optional<kinds::Method> {
        if (const auto m = kinds::methodOfName(name))
            return m->method;
        return std::nullopt;
    };
    const files::ResultFileRead read = files::readResultFile(bytesOf(path), settings);
    // The reader reports failure by value and does not throw for it, so the refusal must be looked
    // for before the result is taken out.
    if (const auto* refusal = std::get_if<files::ResultFileRefusal>(&read)) {
        using K = files::ResultFileRefusal::Kind;
        std::string why;
        switch (refusal->kind) {
        case K::NotAResultFile: why = "not a result file of Arcolux"; break;
        case K::NewerVersion: why = "written by a newer version of Arcolux"; break;
        case K::GraphType: why = "a graph type this version does not know"; break;
        case K::Method: why = "a calculation method this version does not know"; break;
        case K::Distribution: why = "a size distribution this version does not know"; break;
        // The one kind whose text comes from the reader itself, since damage can have many causes;
        // the other kinds have fixed texts.
        case K::Damaged: why = refusal->reason; break;
        }
        throw py::value_error(path + (refusal->line > 0 ? ", line " + std::to_string(refusal->line) : std::string()) +
                              ": " + why + "; nothing of the file was read");
    }
    // The refusal has been ruled out above, so this access finds the result.
    return std::get<files::ResultFile>(read);
}

namespace {

py::dict readResult(const std::string& path)
{
    const files::ResultFile f = resultFileAt(path);
    py::dict d;
    // Every key below is set on every path, with None for what the file does not hold, so Python
    // code can read a key without testing for it. Wavelength, size and step are handed over as the
    // file's texts, while x_min and x_max are numbers.
    d["version"] = f.version;
    d["graph"] = f.graphText;
    d["method"] = optionalOf(f.methodText);
    d["rays"] = f.raysText;
    d["sphere"] = f.sphereMaterial;
    d["medium"] = f.mediumName;
    d["wavelength"] = f.wavelength;
    d["wavelength_count"] = f.wavelengthCount;
    d["size_word"] = optionalOf(f.sizeWord);
    d["size"] = f.size;
    d["refract_real"] = optionalOf(f.refractReal);
    d["refract_imag"] = optionalOf(f.refractImag);
    d["x_min"] = f.xMin.value;
    d["x_max"] = f.xMax.value;
    d["step"] = f.step;
    d["first_index"] = f.firstIndex;
    d["last_index"] = f.lastIndex;
    d["polarisation"] = optionalOf(f.polarisation);
    // The efficiency is reported for a plane wave alone; with another kind of illumination, or
    // with none in the file, it is None.
    if (f.illumination && f.illumination->kind == files::Illumination::PlaneWave)
        d["qsca"] = f.illumination->qsca;
    else
        d["qsca"] = py::none();
    d["perpendicular"] = arrayOf(f.angleRows.perp);
    d["parallel"] = arrayOf(f.angleRows.para);
    d["unpolarised"] = arrayOf(f.angleRows.unpol);
    if (f.xScanRows) {
        const auto& g = f.xScanRows->values;
        // The reader's values are one flat list, row after row, which matches numpy's default
        // order, so one copy fills the table. The list must not be longer than rows * columns, as
        // the copy does not look at the array's size.
        py::array_t<double> rows(std::vector<py::ssize_t>{g.rows, g.columns});
        std::copy(g.values.begin(), g.values.end(), rows.mutable_data());
        d["fixed_angle"] = f.xScanRows->fixedAngle;
        d["x_scan_rows"] = rows;
    } else {
        d["fixed_angle"] = py::none();
        d["x_scan_rows"] = py::none();
    }
    if (f.amplitudes) {
        const files::AmplitudeRows& a = *f.amplitudes;
        // The file keeps real and imaginary parts in four separate lists. The length of the first
        // one drives the loop, so the other three must be as long.
        const auto n = static_cast<py::ssize_t>(a.s1Re.size());
        py::array_t<Complex> s1(n), s2(n);
        for (py::ssize_t i = 0; i < n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            s1.mutable_data()[i] = Complex(a.s1Re[k], a.s1Im[k]);
            s2.mutable_data()[i] = Complex(a.s2Re[k], a.s2Im[k]);
        }
        d["amplitude_indices"] = py::make_tuple(a.firstIndex, a.lastIndex);
        d["s1"] = s1;
        d["s2"] = s2;
    } else {
        d["amplitude_indices"] = py::none();
        d["s1"] = py::none();
        d["s2"] = py::none();
    }
    return d;
}

// The texts of an angle graph of one sphere at one wavelength in a plane wave, and its rows.
struct AngleGraphTexts {
    // The defaults describe a plain sphere in a vacuum, so a caller can leave these three alone
    // and set the numbers.
    std::string method = "Mie", sphere = "Sphere of fixed RI", medium = "a vacuum";
    // Numbers held as text reach the file's writer as the caller spelled them, so 0.650 is not
    // shortened to 0.65 on the way.
    std::string wavelength, size, refractReal, refractImag, mediumIndex, step;
    bool diameter = false;
    bool logScale = true;
    double qsca = 0;
    // The index and x ranges are the caller's statement about the amplitudes. writeResult copies
    // them and does not derive them from the arrays, so they must be set to fit.
    std::int32_t firstIndex = 0, lastIndex = 0;
    double xMin = 0, xMax = 0;
};

// Builds a complete ResultFile in memory and then writes it. s1 and s2 must have the same length:
// the loop counts by s1 and reads both at the same index.
void writeResult(const std::string& path, const AngleGraphTexts& t, const Complexes& s1, const Complexes& s2)
{
    files::ResultFile f;
    f.graphText = std::string(files::kAngleGraphName);
    f.graph = {kinds::GraphFamily::Angle, kinds::kFirstVariant};
    f.sphereMaterial = t.sphere;
    f.mediumName = t.medium;
    f.methodText = t.method;
    // A name that is not in the table falls back to the Mie method's code, while methodText above
    // still keeps the caller's wording.
    f.calcMethod = kinds::methodOfName(t.method) ? kinds::methodOfName(t.method)->method : kinds::Method::Mie;
    f.raysText = "1";
    // The sphere's index goes into the file's record twice, here and in refractReal and
    // refractImag below; both come from the same texts and must stay equal.
    f.sphereIndex = files::SphereIndexEntry{files::SphereSource::Fixed, t.refractReal, t.refractImag, std::nullopt, ""};
    f.mediumIndex = files::MediumIndexEntry{files::MediumSource::Fixed, t.mediumIndex, "", ""};
    // The count is held as text and as a number, and the two have to agree.
    f.wavelengthCountText = "1";
    f.wavelengthCount = 1;
    f.wavelength = t.wavelength;
    f.sizeWord = t.diameter ? "Diameter" : "Radius";
    f.size = t.size;
    f.refractReal = t.refractReal;
    f.refractImag = t.refractImag;
    f.xMin = {"", t.xMin};
    f.xMax = {"", t.xMax};
    f.step = t.step;
    f.spectrum = files::SpectrumSettings{files::SpectrumSource::Lee, "", "380", "700"};
    f.logScale = t.logScale;
    f.firstIndex = t.firstIndex;
    f.lastIndex = t.lastIndex;
    // The settings must exist before qsca can be put into them; readResult finds qsca in the same
    // place.
    f.illumination = files::IlluminationSettings{};
    f.illumination->qsca = t.qsca;
    files::AmplitudeRows a;
    a.firstIndex = t.firstIndex;
    a.lastIndex = t.lastIndex;
    bool first = true;
    for (py::ssize_t i = 0; i < s1.size(); ++i) {
        const Complex p = s1.data()[i], q = s2.data()[i];
        // std::norm is the squared modulus, not the modulus: S1 = 3 + 4i gives the intensity 25.
        // With S2 = 1 the unpolarised value below is (25 + 1) / 2 = 13.
        const double perp = std::norm(p), para = std::norm(q);
        f.angleRows.perp.push_back(perp);
        f.angleRows.para.push_back(para);
        f.angleRows.unpol.push_back((perp + para) / 2);
        // The unpolarised value is left out because a mean of the two cannot lie outside their
        // range.
        for (const double v : {perp, para}) {
            // `first` lets the very first value set both limits, whatever they held before. The ||
            // binds tighter than the ?:, so this reads (first || v < min) ? v : min. Without any
            // amplitudes the limits keep their initial values.
            f.dataMin = first || v < f.dataMin ? v : f.dataMin;
            f.dataMax = first || v > f.dataMax ? v : f.dataMax;
            first = false;
        }
        a.s1Re.push_back(p.real());
        a.s1Im.push_back(p.imag());
        a.s2Re.push_back(q.real());
        a.s2Im.push_back(q.imag());
    }
    f.amplitudes = a;
    // Tested before the file is opened, so a text that cannot be stored leaves the disk untouched.
    if (const auto bad = files::unstorableText(f))
        throw py::value_error("the text " + *bad + " cannot be stored in a result file (a double quote or a line break)");
    std::string error;
    // The lambda only produces the text; opening, finishing and reporting a failure through
    // `error` belong to writeFileWhole.
    if (!writeFileWhole(path, [&](TextFileWriter& out) { files::writeResultFile(out, f); }, &error))
        throw py::value_error("cannot write " + path + ": " + error);
}

// ---- Batch result files.

// A Debye analysis record's entries: the whole Mie series (order None), then each order p, with
// its complex S1 and S2 as the record's rows give them.
py::list debyeEntriesOf(const files::BatchResult& r)
{
    py::list entries;
    for (const files::BatchResult::DebyeEntry& e : r.debyeEntries) {
        py::dict d;
        // The test is whether an order is present, not whether it differs from 0, so order 0 stays
        // the number 0 and None is left for the whole series. Both branches are wrapped as
        // py::object because ?: needs one common type.
        d["order"] = e.order ? py::object(py::int_(*e.order)) : py::object(py::none());
        d["s1"] = std::complex<double>(e.s1Re, e.s1Im);
        d["s2"] = std::complex<double>(e.s2Re, e.s2Im);
        entries.append(d);
    }
    return entries;
}

py::list readBatch(const std::string& path)
{
    const std::string bytes = bytesOf(path);
    const files::BatchResultsRead read = files::readBatchResults(bytes);
    // A refusal concerns the whole file: one bad record means that no list is returned, not even
    // for the records before it.
    if (const auto* refusal = std::get_if<files::BatchResultsRefusal>(&read))
        throw py::value_error(path + ", line " + std::to_string(refusal->line) + ": " + refusal->reason +
                              "; nothing of the file was read");
    py::list out;
    for (const files::BatchResult& r : std::get<std::vector<files::BatchResult>>(read)) {
        py::dict d;
        d["first_line"] = r.firstLine;
        d["date_time"] = r.dateTime;
        d["method"] = r.methodCaption;
        d["sphere"] = r.sphere;
        d["medium"] = r.medium;
        d["graph"] = r.graphName;
        d["refract_real"] = r.refractReal;
        d["refract_imag"] = r.refractImag;
        d["refract_medium"] = r.refractMedium;
        d["wavelength"] = r.wavelength;
        // The radius and the size parameter can be missing from a record and are then None, while
        // `diameter` is a plain flag.
        d["radius"] = optionalOf(r.radius);
        d["diameter"] = r.diameter;
        d["size_parameter"] = optionalOf(r.sizeParameter);
        d["fixed_angle"] = r.fixedAngle;
        d["x_name"] = r.xName;
        d["columns"] = r.columnNames;
        d["x"] = arrayOf(r.x);
        // The three curves are told apart by position alone: 0 is perpendicular, 1 parallel and 2
        // unpolarised.
        d["perpendicular"] = arrayOf(r.values[0]);
        d["parallel"] = arrayOf(r.values[1]);
        d["unpolarised"] = arrayOf(r.values[2]);
        d["amplitude_rows"] = r.amplitudeRows;
        d["debye_entries"] = debyeEntriesOf(r);
        out.append(d);
    }
    return out;
}

struct BatchTexts {
    // An empty dateTime is not an error; batchRecordOf puts the current time in its place.
    std::string dateTime, method = "Mie scattering", sphere = "Sphere of fixed RI", medium = "a vacuum";
    std::string refractReal, refractImag, refractMedium, wavelength;
    // Numbers here, where AngleGraphTexts holds its size as text, so the spelling in the file is
    // the writer's choice.
    double radius = 0, sizeParameter = 0;
    bool diameter = false;
};

files::BatchRecord batchRecordOf(const BatchTexts& t, const Reals& degrees, const Complexes& s1, const Complexes& s2)
{
    files::BatchRecord r;
    // The clock is asked for each record without a time of its own, so the records of one call can
    // differ in their times. A caller who wants one time for all must set dateTime.
    r.header = {t.dateTime.empty() ? currentClock().dateTimeText() : t.dateTime, t.method, t.sphere, t.medium};
    r.graphName = std::string(files::kAngleGraphName);
    r.graphType = kinds::GraphFamily::Angle;
    r.graphSubtype = kinds::kFirstVariant;
    r.refractReal = t.refractReal;
    r.refractImag = t.refractImag;
    r.refractMedium = t.refractMedium;
    r.wavelength = t.wavelength;
    r.diameter = t.diameter;
    r.radius = t.radius;
    r.sizeParameter = t.sizeParameter;
    // Announces the amplitude rows that the loop below fills along with the angle rows.
    r.amplitudeTable = true;
    // The angles drive the loop, so s1 and s2 must hold at least as many values as degrees.
    for (py::ssize_t i = 0; i < degrees.size(); ++i) {
        const Complex p = s1.data()[i], q = s2.data()[i];
        const double perp = std::norm(p), para = std::norm(q);
        // Both tables get a row for the same angle. At 90 degrees, S1 = 3 + 4i and S2 = 1 give 90,
        // 25, 1, 13 here and 90, 3, 4, 1, 0 in the amplitude table.
        r.angleRows.push_back({degrees.data()[i], perp, para, (perp + para) / 2});
        r.amplitudeRows.push_back({degrees.data()[i], p.real(), p.imag(), q.real(), q.imag()});
    }
    return r;
}

// A batch result file of records of angle graphs with their amplitude tables, written whole.
void writeBatch(const std::string& path, const std::vector<BatchTexts>& texts, const std::vector<Reals>& degrees,
                const std::vector<Complexes>& s1, const std::vector<Complexes>& s2)
{
    std::vector<files::BatchRecord> records;
    // The four lists run in parallel and texts sets the count, so entry k of each must belong to
    // the same record. All records are built before the file is opened.
    for (std::size_t k = 0; k < texts.size(); ++k)
        records.push_back(batchRecordOf(texts[k], degrees[k], s1[k], s2[k]));
    std::string error;
    // One call covers all the records, so they share a single outcome and a failure cannot leave a
    // file that ends between two of them.
    if (!writeFileWhole(path, [&](TextFileWriter& out) {
            for (const files::BatchRecord& r : records)
                files::writeBatchRecord(out, r);
        }, &error))
        throw py::value_error("cannot write " + path + ": " + error);
}

} // namespace

void addFileCalls(py::module_& m)
{
    m.def("read_result_file", &readResult, py::arg("path"));
    // Made empty and then filled by attribute from Python. It is registered before
    // write_result_file, so that the function's generated signature can name it.
    py::class_<AngleGraphTexts>(m, "AngleGraphTexts")
        .def(py::init<>())
        .def_readwrite("method", &AngleGraphTexts::method)
        .def_readwrite("sphere", &AngleGraphTexts::sphere)
        .def_readwrite("medium", &AngleGraphTexts::medium)
        .def_readwrite("wavelength", &AngleGraphTexts::wavelength)
        .def_readwrite("size", &AngleGraphTexts::size)
        .def_readwrite("refract_real", &AngleGraphTexts::refractReal)
        .def_readwrite("refract_imag", &AngleGraphTexts::refractImag)
        .def_readwrite("medium_index", &AngleGraphTexts::mediumIndex)
        .def_readwrite("step", &AngleGraphTexts::step)
        .def_readwrite("diameter", &AngleGraphTexts::diameter)
        .def_readwrite("log_scale", &AngleGraphTexts::logScale)
        .def_readwrite("qsca", &AngleGraphTexts::qsca)
        .def_readwrite("first_index", &AngleGraphTexts::firstIndex)
        .def_readwrite("last_index", &AngleGraphTexts::lastIndex)
        .def_readwrite("x_min", &AngleGraphTexts::xMin)
        .def_readwrite("x_max", &AngleGraphTexts::xMax);
    m.def("write_result_file", &writeResult, py::arg("path"), py::arg("texts"), py::arg("s1"), py::arg("s2"));
    m.def("read_batch_records", &readBatch, py::arg("path"));
    py::class_<BatchTexts>(m, "BatchTexts")
        .def(py::init<>())
        .def_readwrite("date_time", &BatchTexts::dateTime)
        .def_readwrite("method", &BatchTexts::method)
        .def_readwrite("sphere", &BatchTexts::sphere)
        .def_readwrite("medium", &BatchTexts::medium)
        .def_readwrite("refract_real", &BatchTexts::refractReal)
        .def_readwrite("refract_imag", &BatchTexts::refractImag)
        .def_readwrite("refract_medium", &BatchTexts::refractMedium)
        .def_readwrite("wavelength", &BatchTexts::wavelength)
        .def_readwrite("radius", &BatchTexts::radius)
        .def_readwrite("size_parameter", &BatchTexts::sizeParameter)
        .def_readwrite("diameter", &BatchTexts::diameter);
    // Registered after BatchTexts for the same reason; its arguments are lists with one entry per
    // record, even for a single record.
    m.def("write_batch_records", &writeBatch, py::arg("path"), py::arg("texts"), py::arg("degrees"), py::arg("s1"),
          py::arg("s2"));
}

} // namespace pyarcolux
