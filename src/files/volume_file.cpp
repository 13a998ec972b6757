#include "files/volume_file.h"

#include "platform/core/text_file.h"

namespace files {

void writeVolumeFile(TextFileWriter& out, const VolumeFile& v)
{
    const char tab[] = "\t";
    out.line("Arcolux Volume");
    out.endLine();
    out.text("Date & Time: ").text(v.dateTime).endLine();
    out.endLine();
    out.text("Calculation Method: ").zone().text(v.methodCaption).endLine();
    out.endLine();
    out.text("Sphere: ").text(tab).text(v.sphereMaterial).endLine();
    out.text("Medium: ").text(tab).text(v.mediumName).endLine();
    out.endLine();
    out.text("Refractive index").text(tab).text("Real part: ").text(tab).text(v.refractReal).text(tab);
    out.text("Imaginary part: ").text(tab).text(v.refractImag).endLine();
    out.endLine();
    if (v.oneWavelength)
        out.text("Wavelength: ").text(tab).text(v.wavelength).text(tab).text(" um").endLine();
    out.endLine();
    const bool positionScan = v.graphType == 30 || v.graphType == 32;
    if (positionScan)
        out.line("xPart\td1\td2\td1 + d2\ttheta\te1\te2\te3");
    if (v.graphType == 31)
        out.line("NPart \te1\te2\te3");
    if (positionScan) {
        for (const VolumeRow& r : v.rows) {
            out.number(r.x).text(tab).number(r.d1).text(tab).number(r.d2).text(tab);
            out.number(static_cast<float>(r.d1 + r.d2)).text(tab).number(r.theta).text(tab);
            out.number(r.e1).text(tab).number(r.e2).text(tab).number(r.e3).endLine();
        }
    }
    if (v.graphType == 31) {
        for (const VolumeRow& r : v.rows)
            out.number(r.x).text(tab).number(r.e1).text(tab).number(r.e2).text(tab).number(r.e3).endLine();
    }
    if (v.graphType == 33) {
        out.line("Angle \te1");
        for (const VolumeRow& r : v.rows)
            out.number(r.x).text(tab).number(r.e1).endLine();
    }
}

} // namespace files
