// The handlers of the Sellmeier dialog and the materials file they keep in step with its list.
//
// The file is read whole before every change and rewritten whole through a temporary file,
// so a failed write leaves the old file. When the program's folder cannot be written (an
// installed program), the rewritten list goes to the user's configuration folder, and from
// then on that copy is the one read. The backup beside the program is only ever read.

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QShowEvent>

#include <utility>

#include "mainwindow/form1.h"
#include "mainwindow/startup.h"
#include "platform/core/numbers.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "refractive/sellmeier_file.h"
#include "refractive/ui/refractive_dialogs.h"

using refractive::SellmeierFile;
using refractive::SellmeierMaterial;

namespace {

const QString kFileName = "Dispersion.rxi";

QString programCopy() { return tk::programFolder() + "/" + kFileName; }
// Empty when the system names no configuration folder.
QString userCopy()
{
    const QString folder = tk::userConfigFolder();
    return folder.isEmpty() ? QString() : folder + "/" + kFileName;
}
QString backupPath() { return tk::programFolder() + "/DispersionBackup.rxi"; }

// The whole file, or nothing after the message naming it.
std::optional<SellmeierFile> readWhole(const QString& path)
{
    SellmeierFile file = refractive::readSellmeierFile(path.toStdString());
    if (!file.ok) {
        tk::MsgBox("Error in data file: " + path, tk::OkOnly, tk::kProgramTitle);
        return std::nullopt;
    }
    return file;
}

bool writeTo(const QString& path, const std::vector<SellmeierMaterial>& materials)
{
    if (path.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return refractive::writeSellmeierFile(path.toStdString(), materials);
}

// Rewrites the list where it was read from, or in the user's copy when the program's folder
// cannot be written. False, after a message, when it could not be written anywhere.
bool rewrite(const std::vector<SellmeierMaterial>& materials)
{
    QString target = sellmeierFilePath();
    const bool programs = target == programCopy();
    if (programs && tk::programFolderWritable() && writeTo(target, materials))
        return true;
    if (programs && !userCopy().isEmpty())
        target = userCopy();
    if (writeTo(target, materials))
        return true;
    tk::MsgBox("The list of materials could not be saved in " + target, tk::OkOnly, "Error");
    return false;
}

void refuse(const QString& prompt) { tk::MsgBox(prompt, tk::OkOnly, "Input error"); }

} // namespace

QString sellmeierFilePath()
{
    const QString user = userCopy();
    return !user.isEmpty() && QFileInfo::exists(user) ? user : programCopy();
}

void dlogRI_Formula::cboMaterial_Change() { cmdSave.setEnabled(true); }

void dlogRI_Formula::cboMaterial_Click()
{
    const int k = cboMaterial.listIndex();
    if (k < 0)
        return;
    const auto file = readWhole(sellmeierFilePath());
    if (!file)
        return;
    if (k >= static_cast<int>(file->materials.size())) {
        // The list and the file no longer agree (the file was changed outside the program).
        tk::MsgBox("Error in data file: " + sellmeierFilePath(), tk::OkOnly, tk::kProgramTitle);
        return;
    }
    const SellmeierMaterial& m = file->materials[static_cast<std::size_t>(k)];
    const auto& c = m.coefficients;
    const std::pair<tk::TextBox*, double> boxes[] = {{&txtB1, c.B1},           {&txtB2, c.B2},
                                                     {&txtB3, c.B3},           {&txtC1, c.C1},
                                                     {&txtC2, c.C2},           {&txtC3, c.C3},
                                                     {&txtLambdaMin, m.lambdaMin}, {&txtLambdaMax, m.lambdaMax}};
    for (const auto& [box, value] : boxes)
        box->setText(QString::fromStdString(plainText(value)));
    const bool range = !(txtLambdaMin.text() == "0" && txtLambdaMax.text() == "0");
    for (tk::Control* ctl : {static_cast<tk::Control*>(&Frame1), static_cast<tk::Control*>(&chkIgnore),
                             static_cast<tk::Control*>(&txtLambdaMin), static_cast<tk::Control*>(&txtLambdaMax),
                             static_cast<tk::Control*>(&Label8), static_cast<tk::Control*>(&Label9)})
        ctl->setEnabled(range);
    cmdSave.setEnabled(false);
}

void dlogRI_Formula::cmdSave_Click()
{
    const std::string name = cboMaterial.text().toStdString();
    if (const std::string problem = refractive::sellmeierNameProblem(name); !problem.empty()) {
        refuse(QString::fromStdString(problem));
        return;
    }
    SellmeierMaterial m;
    m.name = name;
    auto& c = m.coefficients;
    const std::tuple<tk::TextBox*, const char*, double*> boxes[] = {
        {&txtB1, "B1", &c.B1},          {&txtB2, "B2", &c.B2},          {&txtB3, "B3", &c.B3},
        {&txtC1, "C1", &c.C1},          {&txtC2, "C2", &c.C2},          {&txtC3, "C3", &c.C3},
        {&txtLambdaMin, "Minimum", &m.lambdaMin}, {&txtLambdaMax, "Maximum", &m.lambdaMax}};
    for (const auto& [box, label, value] : boxes) {
        // Stored as a 32-bit value: a box must begin with a number that has one.
        const LeadingNumber n = leadingNumber(box->text().toStdString());
        const std::optional<float> single = n.length > 0 && n.finite ? toSingle(n.value) : std::nullopt;
        if (!single) {
            refuse(QString("The value of ") + label + " must be a number");
            box->setFocus();
            return;
        }
        *value = *single;
    }
    auto file = readWhole(sellmeierFilePath());
    if (!file)
        return;
    file->materials.push_back(m);
    if (!rewrite(file->materials))
        return;
    cboMaterial.addItem(QString::fromStdString(name));
    cmdSave.setEnabled(false);
}

void dlogRI_Formula::cmdRemove_Click()
{
    const int k = cboMaterial.listIndex();
    if (k < 0) {
        refuse("Select the material to remove from the list");
        return;
    }
    auto file = readWhole(sellmeierFilePath());
    if (!file)
        return;
    auto& materials = file->materials;
    if (k >= static_cast<int>(materials.size())) {
        tk::MsgBox("Error in data file: " + sellmeierFilePath(), tk::OkOnly, tk::kProgramTitle);
        return;
    }
    if (materials.size() == 1) {
        refuse("The last material of the list cannot be removed");
        return;
    }
    materials.erase(materials.begin() + k);
    if (!rewrite(materials))
        return;
    cboMaterial.removeItem(k);
    if (cboMaterial.listIndex() == 0)
        cboMaterial_Click();
    else
        cboMaterial.setListIndex(0);
}

void dlogRI_Formula::cmdRestore_Click()
{
    const auto backup = readWhole(backupPath());
    if (!backup)
        return;
    if (!rewrite(backup->materials))
        return;
    cboMaterial.clear();
    for (const auto& m : backup->materials)
        cboMaterial.addItem(QString::fromStdString(m.name));
    if (cboMaterial.listCount() > 0)
        cboMaterial.setListIndex(0);
}

void dlogRI_Formula::Frame1_Click()
{
    for (tk::Control* c : {static_cast<tk::Control*>(&Label8), static_cast<tk::Control*>(&Label9),
                           static_cast<tk::Control*>(&txtLambdaMin), static_cast<tk::Control*>(&txtLambdaMax),
                           static_cast<tk::Control*>(&chkIgnore)})
        c->setEnabled(true);
}

void dlogRI_Formula::OKButton_Click() { hide(); }

std::vector<tk::Control*> dlogRI_Formula::rangeControls()
{
    return {&Frame1, &chkIgnore, &txtLambdaMin, &txtLambdaMax, &Label8, &Label9, &cmdSave};
}

void dlogRI_Formula::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        shown_ = values();
        shownEnabled_.clear();
        for (tk::Control* c : rangeControls())
            shownEnabled_.push_back(c->enabled());
        cancelled_ = false;
    }
    tk::Dialog::showEvent(event);
}

void dlogRI_Formula::CancelButton_Click()
{
    // Put back without the handlers: the material's name must not be looked up in the file
    // again, nor count as a new name to add.
    bound.restore(shown_);
    const auto controls = rangeControls();
    for (std::size_t i = 0; i < controls.size() && i < shownEnabled_.size(); ++i)
        controls[i]->setEnabled(shownEnabled_[i]);
    cancelled_ = true;
    hide();
}

void dlogRI_Formula::closeEvent(QCloseEvent* event)
{
    CancelButton_Click();
    event->ignore();
}
