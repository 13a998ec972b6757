#include "scattering/mie/ui/series_seams.h"

#include "mainwindow/form1.h"
#include "platform/messages.h"

namespace {

// The ray-optics method is not in this version: the call is refused and the run ends, rather
// than leaving the amplitudes of the last calculation to be drawn.
void NotAvailable(Form1& f, const char* what)
{
    tk::MsgBox(QString(what) + " is not available in this version", tk::OkOnly, "Error");
    f.RunState = kRunStop;
}

} // namespace

void GO2(Form1& f, double, std::int32_t&, Array2<double>&, Array2<double>&, double&, double&, double&, double&,
         std::int32_t, std::int32_t)
{
    NotAvailable(f, "Surface wave subtraction");
}
