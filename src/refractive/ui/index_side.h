#pragma once
// A source of refractive index for one side of the particle: the sphere or the surrounding
// medium. Each side has a submenu of sources (exactly one ticked), a caption naming the source,
// a material name for titles and files, the boxes of a typed index, and dialogs for the sources
// that take inputs. The handlers of both submenus, of the index boxes' keys and of the twin
// dialogs are thin entries into the functions here, which do the work once for either side.

#include <string>
#include <vector>

#include <QString>

#include "platform/colour.h"

class Form1;
namespace tk {
class CheckBox;
class Control;
class Dialog;
class Label;
class MenuItem;
class TextBox;
}
struct UserTableRows;

enum class IndexSide { Sphere, Medium };

// The parts of the window that belong to one side.
struct IndexSideParts {
    IndexSide side;
    std::vector<tk::MenuItem*> items;  // every source of the submenu
    tk::Label& caption;                // lblSphere or lblRI_Medium
    std::string& name;                 // SphereMaterial or MediumName
    QString head;                      // "Sphere: " or "Medium: "
    tk::MenuItem& vacuum;
    tk::MenuItem& air;
    tk::MenuItem& water;  // the IAPWS formula
    tk::MenuItem& fixed;
    tk::MenuItem& dielectric;
    tk::MenuItem& user;
    tk::MenuItem& file;
};
IndexSideParts indexSide(Form1& f, IndexSide side);

// The check marks of a side's submenu and the colour of its caption, to give back when the
// user abandons a choice before it took effect.
class IndexSourceMarks {
public:
    IndexSourceMarks(Form1& f, IndexSide side);
    void restore() const;

private:
    Form1& f_;
    std::vector<tk::MenuItem*> items_;
    std::vector<bool> checked_;
    tk::Label& caption_;
    tk::Colour colour_;
};

// The side's caption in the Information panel (lblSphere or lblRI_Medium).
void nameIndexSource(Form1& f, IndexSide side, const QString& caption);

// The caption while the boxes hold an index the user typed.
QString typedIndexCaption(IndexSide side);

// Unticks every source of the side and turns its caption back to black.
void clearIndexSources(Form1& f, IndexSide side);

// The first steps of every source: the side's submenu cleared and the item ticked, and the window
// laid out for it (a fixed index shows its boxes where the graph reads them, any other source
// takes them away).
void chooseSource(Form1& f, IndexSide side, tk::MenuItem& item);

// The indices for the wavelength in the box, which then shows white whatever its range.
void recomputeIndices(Form1& f);

// The menu items. Each unticks the other sources of its side, ticks its own, names the
// material, shows its dialog where it has one (not while a file is loaded, for the sources
// whose inputs the file gives), recomputes the indices and writes the caption.
void chooseVacuum(Form1& f, IndexSide side);
void chooseAir(Form1& f, IndexSide side);
// The water formula's dialog asks its temperature, unless told not to: then, as while a file is
// loaded, the temperature last chosen stands.
enum class WaterQuestion { Asked, No };
void chooseWaterFormula(Form1& f, IndexSide side, WaterQuestion question = WaterQuestion::Asked);
// The caption turns red; the boxes of the typed index are shown where the graph reads them.
// For a layered sphere the sphere's caption and name stay those of the layers.
void chooseFixedIndex(Form1& f, IndexSide side);
// The dialog's OK computes the index and writes the caption.
void chooseDielectricFunction(Form1& f, IndexSide side);
// The material's name is the table's after the dialog (Cancel gives the glass table back).
void chooseUserTable(Form1& f, IndexSide side);
// Asks for a data file; the item is ticked and the caption written only when a file was read
// whole. A cancelled or refused file leaves the previous source, name and caption.
void chooseDataFile(Form1& f, IndexSide side);

// A key typed into an index box of the side: the side takes the typed index (the Fixed item).
// `userCaptionLast`: the caption ends as "... set by user" (the sphere's real part); otherwise
// it is written first and the Fixed item's own words follow.
void indexKeyTyped(Form1& f, IndexSide side, tk::TextBox& box, bool userCaptionLast);

// ---- The twin dialogs' buttons ------------------------------------------------------------

// OK of a water dialog (dlogTemp, dlogTemp2): a red temperature keeps the dialog open;
// otherwise the side's caption and menu item name the formula at the typed temperature (with
// "Complex" where the dialog has that box ticked) and the indices are recomputed. True when
// the dialog was accepted.
bool acceptWaterFormula(Form1& f, IndexSide side, tk::Dialog& d, tk::TextBox& temperature,
                        const tk::CheckBox* complex);
// OK of a user table (dlogRI_User1, dlogRI_User2): a box that its 32-bit table cannot keep is
// refused where it is typed; otherwise the indices are recomputed and the caption names it.
void acceptUserTable(Form1& f, IndexSide side, tk::Dialog& d, UserTableRows& rows, const tk::TextBox& name);
// Cancel of a user table: the glass table and its name come back.
void cancelUserTable(tk::Dialog& d, UserTableRows& rows, tk::TextBox& name);
// OK of a dielectric function (dlogDielectric with its imaginary part, dlogDielectric2 without):
// a pair that gives no finite index is refused; otherwise the index is computed.
void acceptDielectricFunction(Form1& f, tk::Dialog& d, tk::TextBox& real, tk::TextBox* imag);
// The glass table a user table holds at start, with its name.
void putGlassTable(UserTableRows& rows, tk::TextBox& name);
