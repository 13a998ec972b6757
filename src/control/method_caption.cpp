#include "control/method_caption.h"

#include <QVariant>

#include "control/form_access.h"
#include "mainwindow/form1.h"
#include "mainwindow/source_captions.h"
#include "mainwindow/controls/lblDebyeRays.h"

namespace {

// Kept with the window it belongs to.
constexpr const char* kNextCaption = "nextMethodCaption";

bool showsAtOnce(const Form1& f) { return control::st(f).CalculationRunning || control::st(f).LoadingFile != 0; }

} // namespace

void setMethodCaption(Form1& f, const QString& caption)
{
    if (showsAtOnce(f))
        showMethodCaption(f, caption);
    else
        f.setProperty(kNextCaption, caption);
}

void showMethodCaption(Form1& f, const QString& caption)
{
    f.setProperty(kNextCaption, QVariant());
    nameInformationRow(f, InformationRow::Method, caption);
}

QString nextMethodCaption(Form1& f)
{
    const QVariant next = f.property(kNextCaption);
    return next.isValid() ? next.toString() : lblDebyeRays(f).caption();
}

void showNextMethodCaption(Form1& f)
{
    const QVariant next = f.property(kNextCaption);
    if (!next.isValid())
        return;
    f.setProperty(kNextCaption, QVariant());
    nameInformationRow(f, InformationRow::Method, next.toString());
}
