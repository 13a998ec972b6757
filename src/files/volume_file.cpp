/*
 * Writes a volume calculation as tab-separated text: a run header, the refractive index, the
 * wavelength when there is only one, then a table. The graph type picks the headings and columns,
 * and the rows keep the order they have in the VolumeFile.
 */
#include "files/volume_file.h"

#include "files/run_header.h"
#include "platform/core/text_file.h"

namespace files {

void writeVolumeFile(TextFileWriter& out, const VolumeFile& v)
{
    const char tab[] = "\t";
    writeRunHeader(out, "Arcolux Volume", {v.dateTime, v.methodCaption, v.sphereMaterial, v.mediumName});
    writeIndexLine(out, "Refractive index", v.refractReal, v.refractImag);
    out.endLine();
    if (v.oneWavelength)
        writeWavelengthLine(out, v.wavelength);
    out.endLine();
    using kinds::GraphFamily;
    // VolumeX and VolumeTime share one table of eight columns; the VolumeN and VolumeRadius tables
    // leave out the distances and theta.
    const bool positionScan = v.graphType == GraphFamily::VolumeX || v.graphType == GraphFamily::VolumeTime;
    if (positionScan)
        out.line("xPart\td1\td2\td1 + d2\ttheta\te1\te2\te3");
    if (v.graphType == GraphFamily::VolumeN)
        out.line("NPart \te1\te2\te3");
    if (positionScan) {
        for (const VolumeRow& r : v.rows) {
            out.number(r.x).text(tab).number(r.d1).text(tab).number(r.d2).text(tab);
            // The cast keeps the sum a float, like the two distances before it, whatever precision
            // it was evaluated in.
            out.number(static_cast<float>(r.d1 + r.d2)).text(tab).number(r.theta).text(tab);
            out.number(r.e1).text(tab).number(r.e2).text(tab).number(r.e3).endLine();
        }
    }
    if (v.graphType == GraphFamily::VolumeN) {
        for (const VolumeRow& r : v.rows)
            out.number(r.x).text(tab).number(r.e1).text(tab).number(r.e2).text(tab).number(r.e3).endLine();
    }
    if (v.graphType == GraphFamily::VolumeRadius) {
        out.line("Angle \te1");
        for (const VolumeRow& r : v.rows)
            out.number(r.x).text(tab).number(r.e1).endLine();
    }
}

} // namespace files
