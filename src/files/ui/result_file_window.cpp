// The result file in the main window (to come: the writer from the window's state).
#include "files/ui/save_commands.h"

#include "platform/messages.h"

bool Save_Data(Form1&)
{
    tk::MsgBox("Saving results is not available in this version.", tk::OkOnly, "Option not available");
    return false;
}
