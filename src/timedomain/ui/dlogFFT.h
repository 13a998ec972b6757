#pragma once
// The FFT dialog ("Fast Fourier Transform"): the number of points of the transform of the
// computed curve, the x value of its first sample, real or complex inputs and the frequency
// range shown. Each entry is checked as it is typed: a refused one turns red and "Display
// spectrum" stays disabled while a sample would leave the graph's range or a frequency limit
// is refused. "Display spectrum" replots the spectrum and the dialog stays open; "Cancel" or
// the close box switches the analysis off.

#include "platform/bound_value.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "settings/settings.h"

class Form1;

class dlogFFT : public tk::Dialog {
public:
    explicit dlogFFT(Form1& f);

    tk::Label Label2;
    tk::ComboBox cboFFT;
    tk::Label Label3;
    tk::TextBox txtThetaMin;
    tk::Label Label4;
    tk::TextBox txtThetaMax;
    // Element 0 is the caption of the lowest frequency, which the expert mode shows with its
    // box; element 1 that of the highest.
    tk::Label Label1[2];
    tk::TextBox txtFmin;
    tk::TextBox txtFmax;
    tk::OptionButton optFFTreal;
    tk::OptionButton optFFTcomplex;
    tk::CheckBox chkSqrt;
    tk::CommandButton OKButton;
    tk::CommandButton CancelButton;

    void Form_Load();
    void Form_Unload();
    void cboFFT_Change();
    void cboFFT_Click();
    void txtThetaMin_Change();
    void optFFTcomplex_Click();
    void optFFTreal_Click();
    void txtFmax_Change();
    void txtFmin_Change();
    void OKButton_Click();
    void CancelButton_Click();

    // Its settings value (settings/settings.h), following its controls; the transform reads it
    // here, never the controls.
    const settings::FourierValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::FourierValues>& b);
    tk::Bound<settings::FourierValues> bound{[this](tk::Bound<settings::FourierValues>& b) { bindValues(b); }};

protected:
    // The close box hides the dialog like its own buttons do, so that the list keeps its
    // entries for the next use.
    void closeEvent(QCloseEvent* event) override;

private:
    // The x value of the last sample, marked red when it lies beyond the graph, and written.
    void showLastSample();
    // "Display spectrum" is enabled exactly while no sample or frequency entry is refused; a
    // refused size alone leaves it as it is (the transform then refuses the size itself).
    void enableDisplay();

    Form1& f_;
};
