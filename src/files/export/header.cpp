// The common header of the text export: version, date, method, particle, size distribution,
// materials, indices, light source, wavelength or spectrum, graph type.
#include "files/export/blocks.h"
#include "files/run_header.h"
#include "numeric/elementary.h"
#include "platform/core/program_version.h"
#include "settings/kind_traits.h"

using kinds::GraphFamily;
using kinds::Method;

namespace textexport {

namespace {

constexpr std::string_view kVersion = kProgramVersionLine;

// Writes the indices from their texts, so the digits stand as given and are not reformatted. The
// medium gets a real part alone.
void refractiveIndexPair(TextFileWriter& out, const TextExport& s)
{
    files::writeIndexLine(out, "Refractive index (sphere) ", s.refractRealText, s.refractImagText);
    out.text("Refractive index (medium)").text(TAB).text("Real part: ").text(TAB).text(s.refractMediumText).text(TAB);
    out.endLine();
}

void wavelengthLine(TextFileWriter& out, const TextExport& s) { files::writeWavelengthLine(out, s.lambdaText); }
// Takes the radius as text, unlike sizeLine, which formats a number and adds the size parameter to
// the same line.
void radiusLine(TextFileWriter& out, const TextExport& s) { tabbedLine(out, {"Radius: ", s.radiusText, " um"}); }

// "Radius: " or "Diameter: " with the size in micrometres, then the size parameter; with
// several wavelengths no TAB before the unit.
void sizeLine(TextFileWriter& out, const TextExport& s, std::string_view caption, double size, int decimals,
              bool tabBeforeUnit)
{
    // The size goes out unrounded; `decimals` applies to the size parameter alone. A size
    // parameter of 12.3456789 becomes 12.345679 with 6 decimals and 12.3457 with 4. The caller
    // does any doubling for a diameter, and the size parameter is the same under either caption.
    out.text(caption).text(TAB).number(size);
    if (tabBeforeUnit)
        out.text(TAB);
    out.text(" um").text(TAB).text("Size parameter x: ").text(TAB).number(RoundDecimals(s.sizeParameter, decimals));
    out.endLine();
}

// Describes both layers from the dialog's texts, which may already hold an imaginary part as "n +
// ki"; the size parameter is the one value formatted from a number here.
void coatedSphereLines(TextFileWriter& out, const TextExport& s)
{
    const CoatedSphereTexts& c = s.coated;
    out.text("Radius of core: ").text(c.coreRadius).text(TAB).text(" um").endLine();
    out.text("Total radius: ").text(c.mantleRadius).text(TAB).text(" um").endLine();
    // The size parameter of the whole particle in the medium, 2 pi r n / lambda.
    out.text("Size parameter x: ").text(TAB).number(RoundDecimals(s.sizeParameter, 4)).endLine();
    out.text("Refractive index of core: ").text(c.core).endLine();
    out.text("Refractive index of coating: ").text(c.shell).endLine();
    out.text("Refractive index of medium: ").text(c.medium).endLine();
}

// Item 7: the particle.
void particleLines(TextFileWriter& out, const TextExport& s)
{
    // The coated sphere is tested first, so its layers are described whether or not the run is
    // monodisperse. An uncoated sphere in a run that is not monodisperse gets just the closing
    // blank line, since its sizes belong to distributionLines.
    if (kinds::hasCoreAndMantle(s.calcMethod)) {
        coatedSphereLines(out, s);
    } else if (s.monodisperse) {
        const bool oneWavelength = s.wavelengthCount == 1;
        if (s.sizeRadius)
            sizeLine(out, s, "Radius: ", s.radius, 6, oneWavelength);
        if (s.sizeDiameter)
            sizeLine(out, s, "Diameter: ", 2 * s.radius, 6, oneWavelength);
        // Here the size parameter leads and is written in full, while the radius follows rounded
        // to 6 decimals: the reverse of sizeLine, where the radius is the unrounded value.
        if (s.sizeX) {
            out.text("Size parameter x: ").text(TAB).number(s.sizeParameter).text(TAB).text("Radius: ").text(TAB);
            out.number(RoundDecimals(s.radius, 6)).text(" um").endLine();
        }
    }
    out.endLine();
}

// Item 8: the size distribution.
void distributionLines(TextFileWriter& out, const TextExport& s)
{
    // The branch is picked by exact comparison with the caption of the distribution, so these
    // literals must match the captions letter for letter. A name that matches none writes no
    // table, just the final blank line.
    const std::string& name = s.distributionText;
    if (name == "Normal" || name == "Log-normal") {
        tabbedLine(out, {"Radius: ", s.radiusText, "Distribution: ", name});
        tabbedLine(out, {"Standard deviation (%)", s.sdText});
        tabbedLine(out, {"Number of samples", s.samplesText});
        out.endLine();
        // Entry 0 of the radii is unused, so a vector of 51 entries holds samples 1 to 50. The
        // second test ends the list early if the vector is shorter than the sample count promises.
        for (std::int32_t i = 1; i <= s.numberSamples && i < static_cast<std::int32_t>(s.sampleRadii.size()); ++i)
            out.number(i).zone().number(s.sampleRadii[static_cast<std::size_t>(i)]).endLine();
        out.endLine();
    } else if (name == "Multimodal" || name == "Gamma" || name == "Haze" || name == "Cumulus cloud") {
        tabbedLine(out, {"Distribution: ", name});
        tabbedLine(out, {"Number of samples:", s.samplesText});
        out.endLine();
        if (name == "Multimodal") {
            // The first mode has no switch and is listed regardless. Skipped modes keep their
            // numbers: with mode2 off and mode3 on, the headings are "Mode 1" and "Mode 3".
            const bool used[3] = {true, s.mode2, s.mode3};
            for (int m = 0; m < 3; ++m) {
                if (!used[m])
                    continue;
                const DistributionMode& mode = s.modes[static_cast<std::size_t>(m)];
                out.line("Mode " + std::to_string(m + 1));
                out.text("Nominal radius (um):").text(TAB).number(mode.radius).endLine();
                out.text("Standard deviation (%)").text(TAB).number(mode.sd).endLine();
                out.text("Particle concentration:").text(TAB).number(mode.n).endLine();
                out.endLine();
            }
        }
        // Shared by the four shaped distributions, with the multimodal parameters already written
        // above. A row needs both radius and weight, so the table ends at the first index that
        // either view lacks.
        for (std::int32_t i = 1; i <= s.numberSamples && s.sampleRadius.holds(i) && s.sampleWeight.holds(i); ++i)
            out.number(i).text(TAB).number(s.sampleRadius[i]).text(TAB).number(s.sampleWeight[i]).endLine();
    } else if (name == "Special") {
        // The flag sets the row layout as well as the heading: four columns with uniform steps
        // (index, radius, upper edge, number), five without, where the middle radius comes before
        // the number.
        const bool uniform = s.fileUniform == 1;
        out.line(uniform ? "Uniform steps" : "Non-uniform steps");
        for (std::int32_t i = 1; i <= s.numberSamples; ++i) {
            // The middle radius is required just where it is written, in the non-uniform layout. A
            // missing upper edge does not end the table, because it has a substitute below.
            if (!s.fileRadius.holds(i) || !s.fileNumber.holds(i) || (!uniform && !s.fileMidRadius.holds(i)))
                break;
            // The reader of a file with uniform steps keeps no upper edges: they are 0.
            const float upper = s.fileUpperRadius.holds(i) ? s.fileUpperRadius[i] : 0.0f;
            out.number(i).text(TAB).number(s.fileRadius[i]).text(TAB).number(upper).text(TAB);
            if (!uniform)
                out.number(s.fileMidRadius[i]).text(TAB);
            out.number(s.fileNumber[i]).endLine();
        }
    }
    out.endLine();
}

// Item 9: the materials.
void materialLines(TextFileWriter& out, const TextExport& s)
{
    out.text("Sphere: ").text(TAB).text(s.sphereMaterial).text(TAB);
    if (s.sphereMaterial == "Sphere of fixed RI") {
        out.text("Real part: ").text(TAB).text(s.refractRealText).text(TAB).text("Imaginary part: ").text(TAB);
        out.text(s.refractImagText).endLine();
    }
    out.text("Medium: ").text(TAB).text(s.mediumName).endLine();
    out.endLine();
}

// Items 10 to 16: indices, light and size by graph type.
void graphTypeLines(TextFileWriter& out, const TextExport& s)
{
    // The tests that follow are independent, not an else-chain: a graph that meets several gets
    // the matching sections in this order, and one that meets none gets nothing from this
    // function.
    const GraphFamily type = s.graphType;
    const int subtype = s.graphSubtype;
    if (kinds::isAngleGraph(type)) {
        if (kinds::hasCoreAndMantle(s.calcMethod)) {
            const CoatedSphereTexts& c = s.coated;
            out.text("Refractive index of core: ").text(c.core).endLine();
            out.text("Refractive index of coating: ").text(c.shell).endLine();
            out.text("Refractive index of medium: ").text(c.medium).endLine();
            out.text("Radius of core: ").text(c.coreRadius).text(" um").endLine();
            out.text("Total radius of particle: ").text(c.mantleRadius).text(" um").endLine();
        } else {
            refractiveIndexPair(out, s);
        }
        out.endLine();
        out.line(s.sun ? "Sun" : "Point");
        out.endLine();
        // Up to 7 wavelengths the single wavelength text is written; from 8 on, the spectrum's
        // caption, its limits and the count replace it. A count below 1 writes neither, leaving
        // the blank line after the block.
        if (s.wavelengthCount >= 1 && s.wavelengthCount <= 7) {
            wavelengthLine(out, s);
        } else if (s.wavelengthCount >= 8) {
            out.line(s.spectrumCaption);
            out.text("Spectrum: ").text(TAB).number(s.lambdaMin).text("-").number(s.lambdaMax).text(" um").endLine();
            out.text("Number of wavelengths: ").number(s.wavelengthCount).endLine();
        }
        out.endLine();
    }
    if (kinds::isAgainstSize(type, static_cast<std::int16_t>(subtype))) {
        // A coated sphere's layers are described with the particle.
        if (!kinds::hasCoreAndMantle(s.calcMethod)) {
            refractiveIndexPair(out, s);
            out.endLine();
        }
        wavelengthLine(out, s);
        out.endLine();
    }
    if (type == GraphFamily::RefractiveIndex) {
        wavelengthLine(out, s);
        out.endLine();
        // Size given as a size parameter shares the radius line, because sizeLine writes the size
        // parameter as well. The TAB before the unit is fixed here, whatever the number of
        // wavelengths.
        if (s.sizeRadius || s.sizeX)
            sizeLine(out, s, "Radius: ", s.radius, 4, true);
        if (s.sizeDiameter)
            sizeLine(out, s, "Diameter: ", 2 * s.radius, 4, true);
        out.endLine();
    }
    // The graphs against wavelength are drawn for one drop, whose size the rows do not give.
    if (type == GraphFamily::Wavelength || type == GraphFamily::EfficiencyWavelength) {
        if (s.sizeRadius)
            radiusLine(out, s);
        if (s.sizeDiameter)
            tabbedLine(out, {"Diameter: ", s.radiusText, " um"});
        out.endLine();
    }
    // Both tests must hold: the family has a variant against wavelength, and the chosen variant is
    // that one. Other variants of the same family get no radius from here.
    if (kinds::hasWavelengthVariant(type) &&
        kinds::isAgainstWavelength(type, static_cast<std::int16_t>(subtype))) {
        radiusLine(out, s);
        out.endLine();
    }
}

}  // namespace

// Writes the header by appending blocks to e.out in a fixed order: date and method, particle,
// distribution, materials, the lines that depend on the graph, and last the graph's caption. The
// values come from e.s, which is not changed. The conditions here decide whether a block appears
// at all; the helpers then choose its lines, so a change to what a graph shows may need both
// places.
void writeHeader(ExportContext& e)
{
    TextFileWriter& out = e.out;
    const TextExport& s = e.s;
    files::writeDateAndMethod(out, kVersion, s.dateTime, s.methodCaption);
    // A coated sphere's layers are described with the particle on its graphs against size and
    // wavelength too.
    if (kinds::isOneOf(s.graphType,
                       {GraphFamily::Angle, GraphFamily::RefractiveIndex, GraphFamily::Convergence,
                        GraphFamily::MapAngleIndex, GraphFamily::MapAngleImaginary, GraphFamily::MapRealImaginary}) ||
        (kinds::hasCoreAndMantle(s.calcMethod) &&
         kinds::isOneOf(s.graphType, {GraphFamily::EfficiencyRadius, GraphFamily::EfficiencyWavelength,
                                      GraphFamily::Asymmetry, GraphFamily::MapAngleRadius,
                                      GraphFamily::MapAngleWavelength})))
        particleLines(out, s);
    // Tests its own flag rather than the negation of monodisperse, so this block does not depend
    // on whether the particle block was written.
    if (s.disperse)
        distributionLines(out, s);
    // A coated sphere is left out because this block describes one sphere material, while its core
    // and coating indices are written with the particle.
    if ((kinds::isCurveFamily(s.graphType) || kinds::isImpulseResponse(s.graphType) ||
         kinds::isLeeDiagram(s.graphType)) &&
        !kinds::hasCoreAndMantle(s.calcMethod))
        materialLines(out, s);
    graphTypeLines(out, s);
    tabbedLine(out, {"Graph type: ", s.graphCaption});
    out.endLine();
}

}  // namespace textexport
