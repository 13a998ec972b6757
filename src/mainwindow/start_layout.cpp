#include "mainwindow/start_layout.h"

#include <vector>

#include <QObject>
#include <QString>
#include <QWidget>

#include "mainwindow/form1.h"

using kinds::GraphFamily;

// The recorded layouts, kept as a child of the window, so that they live and die with it.
struct StartLayout : QObject {
    struct Entry {
        tk::Control* control;
        QWidget* container;  // a layout may move a control into another frame
        bool visible, enabled;
        double left, top, width, height;
        bool hasCaption;
        QString caption, toolTip;
    };
    std::vector<Entry> entries;       // start-up
    std::vector<Entry> graphEntries;  // the graph type's own layout
    QString graphWaves;               // the number of wavelengths the graph layout was taken with
    QString laidOutWaves = "1";       // the number of wavelengths the controls are laid out for
    int passes = 0;                   // handlers laying the window out, one inside another
};

namespace {

tk::Label* asLabel(tk::Control* c) { return dynamic_cast<tk::Label*>(c); }
tk::Frame* asFrame(tk::Control* c) { return dynamic_cast<tk::Frame*>(c); }
tk::ButtonControl* asButton(tk::Control* c) { return dynamic_cast<tk::ButtonControl*>(c); }

QString captionOf(tk::Control* c)
{
    if (auto* l = asLabel(c))
        return l->caption();
    if (auto* fr = asFrame(c))
        return fr->caption();
    if (auto* b = asButton(c))
        return b->caption();
    return {};
}

void setCaptionOf(tk::Control* c, const QString& caption)
{
    if (auto* l = asLabel(c))
        l->setCaption(caption);
    else if (auto* fr = asFrame(c))
        fr->setCaption(caption);
    else if (auto* b = asButton(c))
        b->setCaption(caption);
}

// The controls that belong to something other than the graph type keep their state: the
// lists themselves, the commands (the state of the run), the method's boxes, the size
// distribution's boxes, the pictures (their drawing places them) and the information labels
// (their texts say what the inputs are).
std::vector<tk::Control*> layoutControls(Form1& f)
{
    return {&f.Label19, &f.txtAngle, &f.Label18, &f.cboBright, &f.Label26, &f.cboLee, &f.Label21,
            &f.Frame2, &f.Label3, &f.txtXmin, &f.Label2, &f.txtXmax, &f.Label5, &f.cboStep,
            &f.Frame1, &f.Label15, &f.cboYmax, &f.Label16, &f.cboYmin, &f.optLinear, &f.OptLog,
            &f.Frame3, &f.Label7, &f.txtRadius, &f.Label24, &f.txtRmax, &f.Label25, &f.txtRstep, &f.optMono,
            &f.optDisp, &f.Frame4, &f.Label6, &f.txtLambda, &f.Label4, &f.Label8, &f.Label9, &f.Label10,
            &f.txtRefractReal, &f.txtRefractImag, &f.Label14, &f.txtRefractMedium, &f.Label27, &f.cboWave,
            &f.Label12, &f.cboPol, &f.chkComponents, &f.Frame5, &f.optSun, &f.optPoint, &f.Frame8,
            &f.OptXLinear, &f.optXLog, &f.Frame9, &f.Label32, &f.txtF9_min, &f.txtF9_max, &f.Label35,
            &f.txtF9_step, &f.Label30, &f.txtF9_fixed};
}

const char* const kName = "StartLayout";

StartLayout* startLayoutOf(Form1& f)
{
    return static_cast<StartLayout*>(f.findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
}

std::vector<StartLayout::Entry> entriesOf(Form1& f)
{
    std::vector<StartLayout::Entry> entries;
    for (tk::Control* c : layoutControls(f))
        entries.push_back({c, c->widget()->parentWidget(), c->visible(), c->enabled(), c->left(), c->top(), c->width(),
                           c->height(), asLabel(c) || asFrame(c) || asButton(c), captionOf(c), c->toolTipText()});
    return entries;
}

void putBack(const std::vector<StartLayout::Entry>& entries, bool captions)
{
    for (const StartLayout::Entry& e : entries) {
        tk::Control* c = e.control;
        c->setVisible(e.visible);
        c->setEnabled(e.enabled);
        c->place(e.container, e.left, e.top, e.width, e.height);
        if (e.hasCaption && captions)
            setCaptionOf(c, e.caption);
        c->setToolTipText(e.toolTip);
    }
}

// The count in the list, and whether a Lee diagram lays it out (one wavelength has a layout of
// its own there).
QString wavelengthLayoutKey(Form1& f)
{
    return f.cboWave.text() + (f.GraphType == GraphFamily::LeeDiagram ? "/Lee" : "");
}

} // namespace

void rememberStartLayout(Form1& f)
{
    delete startLayoutOf(f);
    auto* layout = new StartLayout;
    layout->setObjectName(kName);
    layout->setParent(&f);
    layout->entries = entriesOf(f);
    layout->graphEntries = layout->entries;
    layout->graphWaves = wavelengthLayoutKey(f);
    layout->laidOutWaves = layout->graphWaves;
}

void restoreStartLayout(Form1& f)
{
    StartLayout* layout = startLayoutOf(f);
    if (!layout)
        return;
    putBack(layout->entries, true);
    layout->laidOutWaves = "1";
    sizeUnitCaption(f);
}

void sizeUnitCaption(Form1& f)
{
    const QString micro = QString(QChar(0xB5));
    if (f.mnuRadiusX.checked())
        f.Label7.setCaption("Size parameter x");
    else if (f.mnuDiameter.checked())
        f.Label7.setCaption("Diameter (" + micro + "m)");
    else
        f.Label7.setCaption("Radius (" + micro + "m)");
}

void restoreStartPlace(Form1& f, std::initializer_list<tk::Control*> controls)
{
    const StartLayout* layout = startLayoutOf(f);
    if (!layout)
        return;
    for (const StartLayout::Entry& e : layout->entries)
        for (tk::Control* c : controls)
            if (c == e.control)
                c->place(e.container, e.left, e.top, e.width, e.height);
}

void rememberGraphLayout(Form1& f)
{
    StartLayout* layout = startLayoutOf(f);
    if (!layout)
        return;
    layout->graphEntries = entriesOf(f);
    layout->graphWaves = layout->laidOutWaves;
}

void restoreGraphLayout(Form1& f)
{
    StartLayout* layout = startLayoutOf(f);
    if (!layout)
        return;
    putBack(layout->graphEntries, true);
    layout->laidOutWaves = layout->graphWaves;
    // Below the colour images the size box's caption names the unit, which may have changed
    // since.
    if (kinds::isCurveFamily(f.GraphType) || f.GraphType == GraphFamily::ImpulseResponse)
        sizeUnitCaption(f);
}

void noteWavelengthLayout(Form1& f)
{
    if (StartLayout* layout = startLayoutOf(f))
        layout->laidOutWaves = wavelengthLayoutKey(f);
}

bool startUpWavelengthsLaidOut(Form1& f)
{
    const StartLayout* layout = startLayoutOf(f);
    return !layout || layout->laidOutWaves == "1";
}

bool wavelengthsLaidOut(Form1& f)
{
    const StartLayout* layout = startLayoutOf(f);
    return !layout || layout->laidOutWaves == wavelengthLayoutKey(f);
}

struct LayoutMemory {
    std::vector<StartLayout::Entry> graphEntries;
    QString graphWaves, laidOutWaves;
};

std::shared_ptr<const LayoutMemory> layoutMemoryOf(Form1& f)
{
    const StartLayout* layout = startLayoutOf(f);
    if (!layout)
        return {};
    return std::make_shared<LayoutMemory>(LayoutMemory{layout->graphEntries, layout->graphWaves, layout->laidOutWaves});
}

void putBackLayoutMemory(Form1& f, const std::shared_ptr<const LayoutMemory>& memory)
{
    StartLayout* layout = startLayoutOf(f);
    if (!layout || !memory)
        return;
    layout->graphEntries = memory->graphEntries;
    layout->graphWaves = memory->graphWaves;
    layout->laidOutWaves = memory->laidOutWaves;
}

LayoutPass::LayoutPass(Form1& f) : f_(f)
{
    if (StartLayout* layout = startLayoutOf(f))
        ++layout->passes;
}

LayoutPass::~LayoutPass()
{
    if (StartLayout* layout = startLayoutOf(f_))
        --layout->passes;
}

bool LayoutPass::inside(Form1& f)
{
    const StartLayout* layout = startLayoutOf(f);
    return layout && layout->passes > 0;
}
