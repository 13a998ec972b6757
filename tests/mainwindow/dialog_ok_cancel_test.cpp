// Every dialog with a value of the settings: OK keeps what the user typed (the dialog's value and
// the window's settings value hold it afterwards), and Cancel does what the dialog's own
// description says, typed here per dialog: it gives back what the dialog opened with (the whole
// settings value is what it was), or only hides the dialog and what was typed stays in force
// (the band, the two-angle ranges, the ray orders, the drop shape, the Fourier analysis, which
// Cancel also switches off), or closes with the incident light's own values. The user types a
// new number into every box of the dialog that is shown and takes typing, as a user does, key by
// key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "colour/ui/band_dialog.h"
#include "colour/ui/light_source_dialogs.h"
#include "mainwindow/dlogTwoAngle.h"
#include "distributions/ui/dlogDistDisplay.h"
#include "distributions/ui/dlogMultiModal.h"
#include "graph/dlogAverage.h"
#include "graph/dlogIncident.h"
#include "mainwindow/main_window_fixture.h"
#include "mainwindow/window_values.h"
#include "platform/core/numbers.h"
#include "refractive/ui/refractive_dialogs.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/beams/ui/dlogMmax.h"
#include "scattering/layered/ui/dlogInhomSphere.h"
#include "scattering/mie/ui/dlogDebyeSeq.h"
#include "scattering/mie/ui/dlogP.h"
#include "scattering/mie/ui/dlog_partial.h"
#include "scattering/models/ui/dlogBurgeroid.h"
#include "scattering/models/ui/dlogHeiligenschein.h"
#include "settings/settings.h"
#include "timedomain/ui/dlogFFT.h"
#include "timedomain/ui/dlogImpulse.h"

namespace dialog_ok_cancel {

using settings::Settings;

// What Cancel does.
enum class Cancel {
    None,       // the dialog has no Cancel
    GivesBack,  // everything as the dialog opened with
    Hides,      // only hides: what was typed stays in force
    Ones,       // the incident light: distance and intensity back to 1, as OK with them
};

// A dialog of the settings: how it is opened, its buttons, what Cancel does, and its value as
// the dialog and the window's settings value hold it.
struct DialogCase {
    const char* name;
    std::function<void()> open;
    tk::CommandButton* ok;
    tk::CommandButton* cancel;
    Cancel onCancel;
    std::function<bool(const Settings&)> holdsTheDialogsValue;
    std::function<bool(const Settings&, const Settings&)> sameDialogValue;
    // `to` with the dialog's member taken from `from`.
    std::function<Settings(Settings to, const Settings& from)> withTheDialogsValue;
    // An edit besides typing numbers and ticking (a list's entry, an option), made first.
    std::function<void()> alsoEdit = {};
    // OK closes the dialog; the Fourier analysis's OK displays the spectrum and leaves the dialog
    // open, which its Cancel closes.
    bool okCloses = true;
    // Every box and tick of the dialog is edited; otherwise only `alsoEdit`'s.
    bool everyBox = true;
};

template <class D, class V>
DialogCase caseOf(Form1& f, const char* name, V Settings::*member, Cancel onCancel)
{
    D& d = f.dialog<D>();
    DialogCase c;
    c.name = name;
    c.open = [&d] { tk::showModal(d); };
    c.ok = &d.OKButton;
    c.cancel = nullptr;
    if constexpr (requires { d.CancelButton; })
        if (onCancel != Cancel::None)
            c.cancel = &d.CancelButton;
    c.onCancel = onCancel;
    c.holdsTheDialogsValue = [&d, member](const Settings& s) { return s.*member == d.values(); };
    c.sameDialogValue = [member](const Settings& a, const Settings& b) { return a.*member == b.*member; };
    c.withTheDialogsValue = [member](Settings to, const Settings& from) {
        to.*member = from.*member;
        return to;
    };
    return c;
}

// A new number for a box: its value a little changed (a whole number by one), so that the
// dialog's own checks take it as they took the old one.
std::string anotherNumber(const QString& text)
{
    bool number = false;
    const double v = text.trimmed().toDouble(&number);
    // A negative number is judged key by key as it is typed: its boxes are left alone.
    if (!number || v < 0)
        return {};
    if (v == static_cast<long long>(v) && std::abs(v) < 1e6)
        return std::to_string(static_cast<long long>(v) + 1);
    char out[32];
    std::snprintf(out, sizeof out, "%.6g", v * 1.01);
    return out;
}

void typeInto(QLineEdit& e, const std::string& text)
{
    e.setFocus();
    e.selectAll();
    for (const char ch : text) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(ch)));
        QApplication::sendEvent(&e, &key);
    }
}

// Types a new number into every box of the dialog the user can type in and clicks every tick
// box; returns how many were changed.
int editEveryBox(QWidget& dialog)
{
    int edited = 0;
    for (QCheckBox* b : dialog.findChildren<QCheckBox*>()) {
        if (!b->isVisibleTo(&dialog) || !b->isEnabled())
            continue;
        b->click();
        ++edited;
    }
    for (QLineEdit* e : dialog.findChildren<QLineEdit*>()) {
        if (!e->isVisibleTo(&dialog) || !e->isEnabled() || e->isReadOnly())
            continue;
        const std::string text = anotherNumber(e->text());
        if (text.empty())
            continue;
        typeInto(*e, text);
        ++edited;
    }
    return edited;
}

class DialogOkCancel : public StartedWindow {
protected:
    std::vector<DialogCase> cases()
    {
        Form1& w = *f;
        std::vector<DialogCase> c = {
            caseOf<dlogSpectrumBand>(w, "dlogSpectrumBand", &Settings::band, Cancel::Hides),
            caseOf<dlogBlackBody>(w, "dlogBlackBody", &Settings::blackBody, Cancel::None),
            caseOf<dlogWernand>(w, "dlogWernand", &Settings::elevation, Cancel::GivesBack),
            caseOf<dlogTwoAngle>(w, "dlogTwoAngle", &Settings::twoAngle, Cancel::Hides),
            caseOf<dlogDistDisplay>(w, "dlogDistDisplay", &Settings::distributionAxis, Cancel::None),
            caseOf<dlogMultiModal>(w, "dlogMultiModal", &Settings::multiModal, Cancel::None),
            caseOf<dlogAverage>(w, "dlogAverage", &Settings::average, Cancel::None),
            caseOf<dlogIncident>(w, "dlogIncident", &Settings::incident, Cancel::Ones),
            caseOf<dlogTemp>(w, "dlogTemp", &Settings::water, Cancel::None),
            caseOf<dlogTemp2>(w, "dlogTemp2", &Settings::mediumWater, Cancel::None),
            caseOf<dlogAir>(w, "dlogAir", &Settings::air, Cancel::None),
            caseOf<dlogSegelstein>(w, "dlogSegelstein", &Settings::segelstein, Cancel::None),
            caseOf<dlogRay>(w, "dlogRay", &Settings::rayTable, Cancel::None),
            caseOf<dlogDielectric>(w, "dlogDielectric", &Settings::dielectric, Cancel::None),
            caseOf<dlogDielectric2>(w, "dlogDielectric2", &Settings::mediumDielectric, Cancel::None),
            caseOf<dlogRI_Formula>(w, "dlogRI_Formula", &Settings::sellmeier, Cancel::GivesBack),
            caseOf<dlogGaussianBeam>(w, "dlogGaussianBeam", &Settings::beam, Cancel::None),
            caseOf<dlogMmax>(w, "dlogMmax", &Settings::beamLimits, Cancel::None),
            caseOf<dlogInhomSphere>(w, "dlogInhomSphere", &Settings::inhomogeneous, Cancel::GivesBack),
            caseOf<dlogDebyeSeq>(w, "dlogDebyeSeq", &Settings::debyeAnalysis, Cancel::GivesBack),
            caseOf<dlogP>(w, "dlogP", &Settings::rayOrders, Cancel::Hides),
            caseOf<dlogPartial>(w, "dlogPartial", &Settings::partialWaves, Cancel::GivesBack),
            caseOf<dlogBurgeroid>(w, "dlogBurgeroid", &Settings::dropShape, Cancel::Hides),
            caseOf<dlogHeiligenschein>(w, "dlogHeiligenschein", &Settings::heiligenschein, Cancel::GivesBack),
            caseOf<dlogFFT>(w, "dlogFFT", &Settings::fourier, Cancel::Hides),
            caseOf<dlogImpulse>(w, "dlogImpulse", &Settings::impulse, Cancel::None),
        };
        for (DialogCase& d : c) {
            // The partial waves: the option of a part of the series opens its boxes.
            if (std::string(d.name) == "dlogPartial")
                d.alsoEdit = [&w] {
                    dlogPartial& p = w.dialog<dlogPartial>();
                    (p.optPartial.value() ? p.optFull : p.optPartial).userClick();
                };
            // The axis of the distribution's picture is a choice of two options.
            if (std::string(d.name) == "dlogDistDisplay")
                d.alsoEdit = [&w] {
                    dlogDistDisplay& a = w.dialog<dlogDistDisplay>();
                    (a.optLinearX.value() ? a.optLogX : a.optLinearX).userClick();
                };
            // The pulse: its wavelength and the time reference (a new duration or shape is judged
            // against the cut-off as it is typed).
            if (std::string(d.name) == "dlogImpulse") {
                d.everyBox = false;
                d.alsoEdit = [&w] {
                    dlogImpulse& p = w.dialog<dlogImpulse>();
                    p.txtWavelength.userType(QString::fromStdString(anotherNumber(p.txtWavelength.text())));
                    p.chkTimeRef.userClick();
                };
            }
            if (std::string(d.name) == "dlogFFT")
                d.okCloses = false;
            if (std::string(d.name) == "dlogWernand")
                d.open = [&w] { w.dialog<dlogWernand>().ask(); };
            // The drop shape is a choice of its list.
            if (std::string(d.name) == "dlogBurgeroid")
                d.alsoEdit = [&w] {
                    tk::ComboBox& shape = w.dialog<dlogBurgeroid>().cboShape;
                    shape.userSelect((shape.listIndex() + 1) % shape.items().size());
                };
        }
        return c;
    }
};

TEST_F(DialogOkCancel, OkKeepsWhatWasTypedAndCancelGivesBackWhatTheDialogOpenedWith)
{
    for (const DialogCase& c : cases()) {
        SCOPED_TRACE(c.name);
        // OK: the dialog's value is what was typed, and the settings value holds it.
        const Settings before = settingsOf(*f);
        int edited = 0;
        script().expectDialog(c.name, [&](QWidget& d) {
            if (c.alsoEdit) {
                c.alsoEdit();
                ++edited;
            }
            if (c.everyBox)
                edited += editEveryBox(d);
            c.ok->userClick();
            if (!c.okCloses)
                c.cancel->userClick();
        });
        c.open();
        const Settings afterOk = settingsOf(*f);
        EXPECT_GT(edited, 0) << "no box to type in";
        EXPECT_FALSE(c.sameDialogValue(afterOk, before)) << "OK kept nothing of what was typed";
        EXPECT_TRUE(c.holdsTheDialogsValue(afterOk)) << "the settings value is not the dialog's";
        if (!c.cancel)
            continue;
        // Cancel, after new numbers typed again.
        Settings typed;
        script().expectDialog(c.name, [&](QWidget& d) {
            if (c.alsoEdit)
                c.alsoEdit();
            if (c.everyBox)
                editEveryBox(d);
            typed = settingsOf(*f);
            c.cancel->userClick();
        });
        c.open();
        const Settings afterCancel = settingsOf(*f);
        Settings expected = afterOk;
        if (c.onCancel == Cancel::Hides) {
            // What was typed stays; nothing else changes (but the Fourier analysis, switched off).
            EXPECT_FALSE(c.sameDialogValue(typed, afterOk)) << "nothing was typed before Cancel";
            expected = c.withTheDialogsValue(expected, typed);
            if (std::string(c.name) == "dlogFFT")
                expected.window.fft = false;
        }
        if (c.onCancel == Cancel::Ones)
            expected.incident.distance = expected.incident.intensity = "1";
        std::string names;
        for (const std::string& n : settingsDifferences(*f, afterCancel, expected))
            names += " " + n;
        EXPECT_TRUE(afterCancel == expected) << "Cancel left these unlike its description:" << names;
        if (::testing::Test::HasFailure())
            return;
    }
}

} // namespace dialog_ok_cancel
