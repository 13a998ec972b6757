#pragma once
// The refractive-index menus of the main window and the boxes that feed the index:
// - the two submenus (sphere and surrounding medium), in each of which exactly one item is
//   checked: the source of that material's index. Each item's handler clears its submenu,
//   checks itself, names the material, shows its dialog (unless a file is being loaded, for
//   the items that say so), recomputes the indices and writes the caption;
// - txtLambda_change, which recomputes the indices and the colour swatch for the wavelength
//   typed, and the key handlers of the index boxes, which switch to a typed index.

#include <string>
#include <vector>

#include <QString>

#include "mainwindow/state/refractive_state.h"
#include "platform/colour.h"

class Form1;
namespace tk {
class TextBox;
}

// Clear every check mark of the sphere's (ClearMenuRI) or the medium's (ClearMenuRI2)
// submenu and turn the caption label back to black.
void ClearMenuRI(Form1& f);
void ClearMenuRI2(Form1& f);

// Sphere.
void mnuRI_IAPWS_Click(Form1& f);
// The sphere of water by the IAPWS formula at the temperature its dialog holds, without asking:
// the source the graph types start from.
void waterByFormula(Form1& f);
void mnuRI_Segelstein_Click(Form1& f);
void mnuRI_Ray_Click(Form1& f);
void mnuRI_KayeLaby_Click(Form1& f);
void mnuRI_Au_Click(Form1& f);
void mnuRI_Ag_Click(Form1& f);
void mnuRI_Cu_Click(Form1& f);
void mnuRI_Air1_Click(Form1& f);
void mnuRI_Vacuum1_Click(Form1& f);
void mnuRI_Fixed1_Click(Form1& f);
void mnuRI_Perm1_Click(Form1& f);
void mnuRI_User1_Click(Form1& f);
void mnuRI_Formula_Click(Form1& f);
// Asks for a data file; the item is checked and the caption written only when a file was
// read whole. A cancelled or refused file leaves the previous source, name and caption.
void mnuRI_File1_Click(Form1& f);

// Surrounding medium.
void mnuRI_Vacuum2_Click(Form1& f);
void mnuRI_Air2_Click(Form1& f);
void mnuRI_IAPWS2_Click(Form1& f);
void mnuRI_Segelstein2_Click(Form1& f);
void mnuRI_Fixed2_Click(Form1& f);
void mnuRI_Perm2_Click(Form1& f);
void mnuRI_User2_Click(Form1& f);
void mnuRI_File2_Click(Form1& f);

// The wavelength box's change handler; also run by code that changes the wavelength or a
// model. A wavelength outside the range of the checked water formula or metal table turns
// the box red and changes nothing else.
void txtLambda_change(Form1& f);
// Whether the sphere's source has a value at w micrometres (water by its formula from 0.2 to 2,
// the metals from 0.188 to 1.934).
bool sphereSourceCovers(const Form1& f, double w);
// The indices at w as a wavelength typed in the box has them looked up (the index boxes show
// them); false, with nothing looked up, for no wavelength or several.
bool lookUpIndicesAt(Form1& f, double w);

// Key handlers of the index boxes: a key typed into one switches the sphere or the medium to
// the index in the boxes. The key itself goes into the box.
void txtRefractReal_KeyPress(Form1& f, int& keyAscii);
void txtRefractImag_KeyPress(Form1& f, int& keyAscii);
void txtRefractMedium_KeyPress(Form1& f, int& keyAscii);

// Writes `text` into one of the three index boxes as typing it does: the box's key handler
// turns the sphere (real and imaginary box) or the medium to the fixed index, whatever its
// source was, then the text goes in. For the code that gives an index as a user would (a
// batch file's keywords), also while the layout hides the boxes.
void typeIndexBox(Form1& f, tk::TextBox& box, const QString& text);

// The sources of the sphere's and the medium's index as the menus hold them
// (mainwindow/state/refractive_state.h).
using MenuSources = IndexMenuSources;
MenuSources menuSources(Form1& f);
// Ticks the items again, with their captions and names, and computes the indices at the
// wavelength in the box. No dialog is shown: each source keeps the settings its dialog holds.
void putBackMenuSources(Form1& f, const MenuSources& sources);

// Connects the handlers of the refractive-index menu items and of the index boxes' keys.
void connectRefractiveHandlers(Form1& f);
