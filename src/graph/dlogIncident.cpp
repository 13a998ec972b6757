#include "graph/dlogIncident.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"
#include "mainwindow/entry_check.h"
#include "platform/core/numbers.h"
#include "platform/messages.h"

#include <QCloseEvent>

#include <string>
#include "mainwindow/source_captions.h"

using namespace layout;

namespace {

// One number above 0 in the box; otherwise the box turns red with a message. The number is
// tidied first as every entry box tidies it ("2,5" becomes "2.5"); a text that is still no
// number is refused with what the box needs, a number not above 0 as every entry is.
bool positive(Form1& f, tk::TextBox& box, const QString& need)
{
    double value = 0;
    const number_entry::Judgement why = judgeQuietly(f, box, value, number_entry::Positive);
    if (why == number_entry::Judgement::Accepted)
        return true;
    if (why == number_entry::Judgement::Sign)
        showIncorrectEntryMessage();
    else
        tk::MsgBox(need, tk::OkOnly, "Input error");
    return false;
}

}  // namespace

dlogIncident::dlogIncident(Form1& f) : tk::Dialog("dlogIncident", &f), f_(f)
{
    setWindowTitle("Calculation of Watts/sq m ");
    setSize(5400, 2700);
    label(Label1, client(), 120, 180, 3495, 480, "Distance of measurement from scattering sphere (m)");  // two lines
    text(txtDistance, client(), 3720, 150, 1095, "1");
    label(lblIncidentPD, client(), 120, 660, 3495, 255, "Incident intensity (Watts/sq m)");
    text(txtIncidentPD, client(), 3720, 630, 1095, "1");
    closeButton(OKButton, *this, client(), 1200, 1560, 1215, false, [this] { OKButton_Click(); });
    closeButton(CancelButton, *this, client(), 2760, 1560, 1215, true, [this] { CancelButton_Click(); });
}

void dlogIncident::OKButton_Click()
{
    // Both numbers divide the scattered intensity (the distance squared), so both must be above
    // 0; a refused box stays red and the dialog open for a new entry. A graph that hides the
    // distance does not use it.
    if (!positive(f_, txtIncidentPD,
                  "The incident intensity must be a number of Watts/sq m above 0, such as 1 or 1000"))
        return;
    if (txtDistance.visible() &&
        !positive(f_, txtDistance, "The distance of measurement must be a number of metres above 0, such as 1 or 2.5"))
        return;
    nameInformationRow(f_, InformationRow::Watts, "Incident intensity = " + txtIncidentPD.text() + " Watts/sq m");
    hide();
}

void dlogIncident::CancelButton_Click()
{
    txtDistance.setText("1");
    txtIncidentPD.setText("1");
    OKButton_Click();
}

// The close box leaves as Cancel does, so that no text the OK button has not judged stays in
// the boxes for the next calculation.
void dlogIncident::closeEvent(QCloseEvent* event)
{
    CancelButton_Click();
    event->ignore();
}

void dlogIncident::bindValues(tk::Bound<settings::IncidentValues>& b)
{
    using V = settings::IncidentValues;
    b.text("txtDistance", &V::distance, txtDistance);
    b.text("txtIncidentPD", &V::intensity, txtIncidentPD);
}
