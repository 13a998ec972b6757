// The impulse response at the angle chosen in the impulse-response window: a short header
// that describes the pulse, then the time and the two intensities of each sample.
#include "files/export/blocks.h"
#include "numeric/elementary.h"
#include "platform/core/program_version.h"

namespace textexport {

void writeImpulsePlotFile(TextFileWriter& out, const ImpulsePlotFile& s)
{
    out.line(kProgramVersionLine);
    out.endLine();
    out.text("Date & Time: ").text(s.dateTime).endLine();
    out.endLine();
    out.text("Calculation Method: ").zone().text(s.methodCaption).endLine();
    out.endLine();
    out.text("Wavelength: ").text(s.wavelengthText).text(" um").endLine();
    out.endLine();
    out.text("PulseShape: ").text(s.pulseShapeText).endLine();
    out.endLine();
    out.text("PulseDuration: ").text(s.durationText).text(" fs").endLine();
    out.endLine();
    out.text("Limit: ").text(s.limitText).text(" dB").endLine();
    out.endLine();
    out.text("Number of points in FFT: ").text(s.fftText).endLine();
    out.endLine();
    out.text("Impulse response as a function of time at scattering angle = ").text(s.angleText).text(" degrees");
    out.endLine();
    tabbedLine(out, {"Time (fs)", "Perpendicular", "Parallel"});
    // The samples of one period that both maps hold for the chosen angle.
    for (std::int32_t k = 0; k < s.fftPoints; ++k) {
        if (!s.perp.holds(s.angleRow, k) || !s.para.holds(s.angleRow, k))
            break;
        out.number(RoundDecimals(k * static_cast<double>(s.sampleInterval), 3)).text(TAB);
        out.number(s.perp(s.angleRow, k)).text(TAB).number(s.para(s.angleRow, k)).endLine();
    }
}

}  // namespace textexport
