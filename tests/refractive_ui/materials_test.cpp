// The Sellmeier dialog and the materials file it keeps: select, add, remove, restore, and the
// entries it refuses. Files are compared byte for byte with tests/fixtures/refractive_ui/.
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <QFile>

#include "refractive/sellmeier_file.h"
#include "refractive/ui/refractive_dialogs.h"
#include "refractive_window.h"

namespace {

// The file is opened without QIODevice::Text, so CRLF line ends reach the comparisons unchanged. A
// file that cannot be opened gives an empty array, which compares equal to that of an empty file.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray fixture(const char* name) { return bytesOf(QString(ARCOLUX_FIXTURES) + "/refractive_ui/" + name); }

// The order matters as much as the names: the tests pick materials by position, so 0 is Schott
// BK7, 1 fused silica, 2 Schott SF11 and 3 Schott F2.
const QStringList kShipped = {"Schott BK7",       "Fused silica",           "Schott SF11",
                              "Schott F2",        "Sapphire (ordinary ray)", "Calcium fluoride",
                              "Magnesium fluoride (ordinary ray)"};

} // namespace

class MaterialsFile : public RefractiveWindow {
public:
    // The dialog stays open while the user works in it.
    void SetUp() override
    {
        // The base set-up has to come first, since d() reaches the dialog through f.
        RefractiveWindow::SetUp();
        d().showModeless();
    }
    // Looked up through f at each call and not kept, so it still finds the right dialog after a
    // test has replaced the window.
    dlogRI_Formula& d() { return f->dialog<dlogRI_Formula>(); }
    // The working copy in the program folder, which the tests change. shippedBytes() reads the
    // untouched original in the data folder to compare it with.
    QString shippedFile() const { return programFile("Dispersion.rxi"); }
    QByteArray shippedBytes() const { return bytesOf(QString(ARCOLUX_DATA_DIR) + "/Dispersion.rxi"); }
    // The controls that a material's range switches on or off together: a range of 0.21 to 3.71
    // enables all six, one of 0 to 0 disables them.
    std::vector<tk::Control*> rangeControls()
    {
        return {&d().Frame1, &d().chkIgnore, &d().txtLambdaMin, &d().txtLambdaMax, &d().Label8, &d().Label9};
    }
};

TEST_F(MaterialsFile, DesignStateAndTheListFromTheFile)
{
    EXPECT_EQ(d().cboMaterial.text(), "Schott BK7");
    EXPECT_EQ(d().cboMaterial.items(), kShipped);
    // The box shows the first material's name by design, yet nothing is selected. The coefficients
    // below are design text too, in exponent form, and not a record read from the file.
    EXPECT_EQ(d().cboMaterial.listIndex(), -1);
    const std::pair<tk::TextBox*, const char*> boxes[] = {
        {&d().txtB1, "1.03961212E+00"}, {&d().txtB2, "2.31792344E-01"}, {&d().txtB3, "1.01046945E+00"},
        {&d().txtC1, "6.00069867E-03"}, {&d().txtC2, "2.00179144E-02"}, {&d().txtC3, "1.03560653E+02"},
        {&d().txtLambdaMin, "0"},       {&d().txtLambdaMax, "0"}};
    for (const auto& [box, text] : boxes)
        EXPECT_EQ(box->text(), text);
    EXPECT_EQ(d().Label1.caption(), "Material");
    EXPECT_EQ(d().Frame1.caption(), "Wavelength range");
    EXPECT_EQ(d().Frame1.toolTipText(), "Click to enable this feature");
    EXPECT_EQ(d().chkIgnore.caption(), "Ignore warnings?");
    EXPECT_EQ(d().cmdSave.caption(), "Add item");
    EXPECT_EQ(d().cmdRemove.caption(), "Remove item");
    EXPECT_EQ(d().cmdRestore.caption(), "Restore");
    EXPECT_FALSE(d().cmdSave.enabled());
    for (tk::Control* c : {static_cast<tk::Control*>(&d().Label8), static_cast<tk::Control*>(&d().txtLambdaMin),
                           static_cast<tk::Control*>(&d().chkIgnore)})
        EXPECT_FALSE(c->enabled());
    // A click on the frame is the way to turn the range on without choosing a material.
    d().Frame1.userClick();
    for (tk::Control* c : {static_cast<tk::Control*>(&d().Label8), static_cast<tk::Control*>(&d().Label9),
                           static_cast<tk::Control*>(&d().txtLambdaMin), static_cast<tk::Control*>(&d().txtLambdaMax),
                           static_cast<tk::Control*>(&d().chkIgnore)})
        EXPECT_TRUE(c->enabled());
}

TEST_F(MaterialsFile, SelectingAMaterialShowsItsRecord)
{
    // Typing a name enables "Add item", and selecting a listed material disables it again. Without
    // the typing, the check after the selection would pass on the design state alone.
    d().cboMaterial.userType("Mine");
    EXPECT_TRUE(d().cmdSave.enabled());
    d().cboMaterial.userSelect(1);
    EXPECT_FALSE(d().cmdSave.enabled());
    const std::pair<tk::TextBox*, const char*> boxes[] = {
        {&d().txtB1, "0.6961663"},        {&d().txtB2, "0.4079426"},       {&d().txtB3, "0.8974794"},
        {&d().txtC1, "0.00467914826"},    {&d().txtC2, "0.0135120631"},    {&d().txtC3, "97.9340025"},
        {&d().txtLambdaMin, "0.21"},      {&d().txtLambdaMax, "3.71"}};
    for (const auto& [box, text] : boxes)
        EXPECT_EQ(box->text(), text);
    for (tk::Control* c : rangeControls())
        EXPECT_TRUE(c->enabled());
}

TEST_F(MaterialsFile, ARangeOfZeroAndZeroDisablesTheRangeControls)
{
    // Fused silica has a range, so the controls are enabled first and their greying below can only
    // come from the second selection.
    d().cboMaterial.userSelect(1);
    d().chkIgnore.setValue(1);
    // A file whose first material has no range: choosing it greys the range out, whatever
    // the check box holds.
    std::vector<refractive::SellmeierMaterial> noRange = {{"No range", {1, 0, 0, 0, 0, 0}, 0, 0}};
    // The file is replaced behind the open dialog, whose list is not refilled. Selecting position
    // 0 still shows this record, B1 = 1 with no range, because a selection reads its record from
    // the file anew.
    ASSERT_TRUE(refractive::writeSellmeierFile(shippedFile().toStdString(), noRange));
    d().cboMaterial.userSelect(0);
    EXPECT_EQ(d().txtB1.text(), "1");
    EXPECT_EQ(d().txtLambdaMin.text(), "0");
    EXPECT_EQ(d().txtLambdaMax.text(), "0");
    for (tk::Control* c : rangeControls())
        EXPECT_FALSE(c->enabled());
    EXPECT_EQ(d().chkIgnore.value(), 1);
}

TEST_F(MaterialsFile, AddItemAppendsTheEntriesAsANewRecord)
{
    d().cboMaterial.userType("Test glass");
    // The entries are written in several ways on purpose: no leading zero, an exponent, blanks
    // around the number. The fixture fixes the form in which each of them reaches the file.
    const std::pair<tk::TextBox*, const char*> boxes[] = {
        {&d().txtB1, "1.5"},  {&d().txtB2, ".25"},        {&d().txtB3, "0"},           {&d().txtC1, "0.0123456789"},
        {&d().txtC2, "2e-2"}, {&d().txtC3, " 100 "},      {&d().txtLambdaMin, "0.4"}, {&d().txtLambdaMax, "1.6"}};
    for (const auto& [box, text] : boxes)
        box->setText(text);
    d().cmdSave.userClick();
    EXPECT_EQ(bytesOf(shippedFile()), fixture("materials-after-add.rxi"));
    EXPECT_EQ(d().cboMaterial.listCount(), 8);
    // Seven shipped materials take positions 0 to 6, so the appended one is at 7.
    EXPECT_EQ(d().cboMaterial.list(7), "Test glass");
    EXPECT_FALSE(d().cmdSave.enabled());
    // Adding leaves the boxes as typed; they are not rewritten in the file's number format.
    EXPECT_EQ(d().txtB2.text(), ".25");
}

TEST_F(MaterialsFile, RemoveItemDropsTheSelectedRecordAndShowsTheFirst)
{
    d().cboMaterial.userSelect(2);
    d().cmdRemove.userClick();
    EXPECT_EQ(bytesOf(shippedFile()), fixture("materials-after-remove-third.rxi"));
    QStringList left = kShipped;
    left.removeAt(2);
    EXPECT_EQ(d().cboMaterial.items(), left);
    EXPECT_EQ(d().cboMaterial.listIndex(), 0);
    EXPECT_EQ(d().cboMaterial.text(), "Schott BK7");
    // The design text was 1.03961212E+00, so this shorter form shows that the box was filled again
    // from the file after the removal.
    EXPECT_EQ(d().txtB1.text(), "1.039612");
    EXPECT_EQ(d().txtLambdaMax.text(), "2.5");
}

TEST_F(MaterialsFile, RestoreWritesTheBackupAndSelectsItsFirstMaterial)
{
    d().cboMaterial.userSelect(0);
    d().cmdRemove.userClick();
    // After the first removal the former second material stands at position 0, so this takes away
    // another one: 7 - 2 leaves 5.
    d().cboMaterial.userSelect(0);
    d().cmdRemove.userClick();
    ASSERT_EQ(d().cboMaterial.listCount(), 5);
    d().cmdRestore.userClick();
    EXPECT_EQ(bytesOf(shippedFile()), fixture("materials-after-restore.rxi"));
    // Restoring copies from the backup and must leave the backup itself as it was.
    EXPECT_EQ(bytesOf(programFile("DispersionBackup.rxi")), bytesOf(QString(ARCOLUX_DATA_DIR) + "/DispersionBackup.rxi"));
    EXPECT_EQ(d().cboMaterial.items(), kShipped);
    EXPECT_EQ(d().cboMaterial.listIndex(), 0);
    EXPECT_EQ(d().txtC3.text(), "103.5607");
}

// The cases run in order in one open dialog, so each starts from the entries the one before it
// left. After each refusal both the file and the list must be as they were at the start.
TEST_F(MaterialsFile, EntriesThatWouldDamageTheFileAreRefused)
{
    const struct {
        const char* name;
        std::function<void(MaterialsFile&)> act;
        const char* prompt;
    } cases[] = {
        {"a name with a comma",
         [](MaterialsFile& t) {
             t.d().cboMaterial.userType("Glass, new");
             t.d().cmdSave.userClick();
         },
         "The name of a material must not contain a comma or begin with a double quote"},
        {"a name that begins with a double quote",
         [](MaterialsFile& t) {
             t.d().cboMaterial.userType("\"Quoted");
             t.d().cmdSave.userClick();
         },
         "The name of a material must not contain a comma or begin with a double quote"},
        {"a name of two lines",
         [](MaterialsFile& t) {
             t.d().cboMaterial.setText("Line one\nLine two"); // pasted, say
             t.d().cmdSave.userClick();
         },
         "The name of a material must be one line"},
        {"a name with blanks around it",
         [](MaterialsFile& t) {
             t.d().cboMaterial.userType("  Padded  ");
             t.d().cmdSave.userClick();
         },
         "The name of a material must not begin or end with a blank"},
        {"a name with a letter the file cannot hold",
         [](MaterialsFile& t) {
             t.d().cboMaterial.userType("Glas \u03B1");
             t.d().cmdSave.userClick();
         },
         "The name of a material must hold only characters that the materials file can store (Western European "
         "letters and signs)"},
        {"a coefficient that is no number",
         [](MaterialsFile& t) {
             t.d().cboMaterial.userType("New");
             t.d().txtC2.setText("abc");
             t.d().cmdSave.userClick();
         },
         "The value of C2 must be a number"},
        {"a coefficient beyond the 32-bit range",
         [](MaterialsFile& t) {
             // The name "New" is still there from the case before. 1e39 is a valid double but lies
             // above the largest 32-bit float, about 3.4e38, and gets the same message as text
             // that is no number.
             t.d().txtC2.setText("1e39");
             t.d().cmdSave.userClick();
         },
         "The value of C2 must be a number"},
        {"removing with no material selected (its name typed)",
         [](MaterialsFile& t) {
             // A typed name that matches no entry selects nothing, so there is no record to
             // remove.
             t.d().cboMaterial.userType("Nothing like this");
             t.d().cmdRemove.userClick();
         },
         "Select the material to remove from the list"},
    };
    const QByteArray before = bytesOf(shippedFile());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The message has to be announced before the action that brings it up.
        script().expectMessage("Input error", c.prompt, tk::Ok);
        c.act(*this);
        EXPECT_EQ(bytesOf(shippedFile()), before);
        EXPECT_EQ(d().cboMaterial.items(), kShipped);
    }
}

TEST_F(MaterialsFile, TheLastMaterialStays)
{
    // Each round removes the current first material, so six rounds use up all but the seventh.
    for (int i = 0; i < 6; ++i) {
        d().cboMaterial.userSelect(0);
        d().cmdRemove.userClick();
    }
    ASSERT_EQ(d().cboMaterial.items(), QStringList{"Magnesium fluoride (ordinary ray)"});
    const QByteArray before = bytesOf(shippedFile());
    d().cboMaterial.userSelect(0);
    script().expectMessage("Input error", "The last material of the list cannot be removed", tk::Ok);
    d().cmdRemove.userClick();
    EXPECT_EQ(bytesOf(shippedFile()), before);
    EXPECT_EQ(d().cboMaterial.listCount(), 1);
}

TEST_F(MaterialsFile, ABrokenFileIsNamedAndNeverOverwritten)
{
    QFile::remove(shippedFile());
    QFile broken(shippedFile());
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("ARCOLUX: Coefficients for Sellmeier equation\r\nx\r\n4000\r\n0\r\n");
    // Closing flushes the written bytes, so that the dialog and bytesOf() find the whole broken
    // file.
    broken.close();
    const QByteArray before = bytesOf(shippedFile());
    const QString prompt = "Error in data file: " + shippedFile();
    // Selecting reads the file too.
    script().expectMessage(tk::kProgramTitle, prompt, tk::Ok);
    d().cboMaterial.userSelect(3);
    // "Add item" is off unless a name has been typed, so it is enabled by hand to let its click
    // reach the file.
    d().cmdSave.setEnabled(true);
    // Both buttons must read the list before they write it: each reports the error once and leaves
    // the broken bytes alone.
    for (tk::CommandButton* b : {&d().cmdSave, &d().cmdRemove}) {
        script().expectMessage(tk::kProgramTitle, prompt, tk::Ok);
        b->userClick();
        EXPECT_EQ(bytesOf(shippedFile()), before);
    }
    EXPECT_EQ(d().cboMaterial.items(), kShipped);
    // A missing backup leaves list and file as they are.
    QFile::remove(programFile("DispersionBackup.rxi"));
    // The message names the backup this time, not the broken list, since restoring fails on the
    // file it reads from.
    script().expectMessage(tk::kProgramTitle, "Error in data file: " + programFile("DispersionBackup.rxi"), tk::Ok);
    d().cmdRestore.userClick();
    EXPECT_EQ(bytesOf(shippedFile()), before);
    EXPECT_EQ(d().cboMaterial.items(), kShipped);
}

TEST_F(MaterialsFile, AReadOnlyProgramFolderKeepsTheListInTheUsersFolder)
{
    // From here on a change to the list cannot go to the program folder. The removal below must
    // land in the user's folder, with the same bytes it would have had in the program folder.
    tk::setProgramFolderWritable(false);
    d().cboMaterial.userSelect(2);
    d().cmdRemove.userClick();
    EXPECT_EQ(bytesOf(shippedFile()), shippedBytes());
    const QString userCopy = configFolder() + "/Dispersion.rxi";
    EXPECT_EQ(bytesOf(userCopy), fixture("materials-after-remove-third.rxi"));
    EXPECT_EQ(sellmeierFilePath(), userCopy);

    // From now on the user's copy is the list: a new start reads it.
    f.reset();
    // The old window is gone before the new one is built, and its dialog with it, so the dialog
    // has to be shown again after the load.
    f = std::make_unique<Form1>();
    ASSERT_TRUE(Form_Load(*f));
    d().showModeless();
    // Six, not seven, proves that the list came from the user's copy, which lacks the removed
    // material. Restoring then writes to that copy as well.
    EXPECT_EQ(d().cboMaterial.listCount(), 6);
    d().cmdRestore.userClick();
    EXPECT_EQ(bytesOf(userCopy), fixture("materials-after-restore.rxi"));
    EXPECT_EQ(bytesOf(shippedFile()), shippedBytes());
}
