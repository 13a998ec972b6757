// Reading a size-distribution file: how its numbers are taken, the file, and the distribution
// it holds in place of the one read before, or nothing changed when the file is refused.
#include <QFileInfo>

#include "distributions/dis_file.h"
#include "distributions/ui/distributions.h"
#include "distributions/ui/dlogDistOption.h"
#include "files/ui/file_dialog.h"
#include "mainwindow/form1.h"
#include "platform/core/text_file.h"
#include "platform/messages.h"

using namespace distributions;

namespace {

// The file chosen in the open-file dialog, or nothing (after saying so) when none was chosen.
QString chooseSizeDistFile(Form1& f)
{
    // A file named on the command line is taken as the dialog would take it.
    QString path;
    if (!f.GivenFiles.empty()) {
        path = QString::fromStdString(f.GivenFiles.front());
        f.GivenFiles.pop_front();
    } else {
        path = tk::OpenFileDialog(&f, "Open a file", "Arcolux size distribution files (*.dis)", startFolder(".dis"))
                   .trimmed();
    }
    if (path.isEmpty())
        tk::MsgBox("No file was selected", tk::OkOnly, "Open a file");
    else
        rememberFolder(".dis", QFileInfo(path).absolutePath());
    return path;
}

template <typename T>
void store(const std::vector<T>& from, Array1<T>& to)
{
    to.redim(static_cast<std::int32_t>(from.size()) - 1);
    for (std::size_t i = 0; i < from.size(); ++i)
        to[static_cast<std::int32_t>(i)] = from[i];
}

} // namespace

bool ReadSizeDist(Form1& f)
{
    auto& options = f.dialog<dlogDistOption>();
    tk::showModal(options);
    const QString path = chooseSizeDistFile(f);
    if (path.isEmpty())
        return false;
    TextFileReader file(path.toStdString());
    const settings::DistributionFileValues& how = options.values();
    const SizeDistResult r = readSizeDistribution(
        file, SizeDistOptions{how.perMicrometre == 1, how.numbers == settings::ParticleNumbers::Normalised});
    const QString error = "Error in radius distribution file: " + path;
    if (r.sizeKindUnknown)
        tk::MsgBox(error + "Specify radius or diameter in line 14", tk::OkOnly);
    if (r.fault != SizeDistFault::None) {
        tk::MsgBox(QString::fromStdString(sizeDistMessage(r, path.toStdString())), tk::OkOnly);
        return false;
    }
    const SizeDistData& d = r.data;
    f.DistFileName = path.toStdString();
    f.DistFileUniform = d.uniform ? 1 : 0;
    f.SizeFileCount = d.count;
    store(d.radius, f.DistFileRadius);
    store(d.upperRadius, f.DistFileUpperRadius);
    store(d.midRadius, f.DistFileMidRadius);
    store(d.number, f.DistFileNumber);
    f.DistFileMaxNumber = d.maxNumber;
    f.DistRadiusMin = d.rangeMin;
    f.DistRadiusMax = d.rangeMax;
    f.SizeDistFileLoaded = 1;
    return true;
}
