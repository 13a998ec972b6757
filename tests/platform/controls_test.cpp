#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/controls.h"
#include "platform/menu.h"
#include "platform/user_pick.h"
#include <QMainWindow>
#include <QMenuBar>
#include "support/ui_test.h"

namespace {

// A shown window with a client area to put controls on.
struct Window {
    QWidget top;
    Window()
    {
        top.resize(800, 600);
        top.show();
    }
};

} // namespace

TEST(TextBox, CodeWriteRunsChangeOnceAndSameTextRunsNothing)
{
    Window w;
    tk::TextBox txt(&w.top);
    int changes = 0;
    QString seenInHandler;
    txt.onChange = [&] { ++changes; seenInHandler = txt.text(); };

    txt.setText("0.65");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(seenInHandler, "0.65");   // the handler sees the new text

    txt.setText("0.65");
    EXPECT_EQ(changes, 1);

    txt.setText("");
    EXPECT_EQ(changes, 2);
}

TEST(TextBox, TypingRunsChangePerKey)
{
    Window w;
    tk::TextBox txt(&w.top);
    txt.setText("1");
    QStringList texts;
    txt.onChange = [&] { texts << txt.text(); };
    txt.userType("25");
    EXPECT_EQ(texts, (QStringList{"2", "25"}));
}

TEST(TextBox, CaptionColourPositionEnabledVisibleRunNothing)
{
    Window w;
    tk::TextBox txt(&w.top);
    int changes = 0;
    txt.onChange = [&] { ++changes; };
    txt.setBackColor(65535);
    txt.setForeColor(255);
    txt.move(1500, 300, 1200, 285);
    txt.setEnabled(false);
    txt.setVisible(false);
    txt.setToolTipText("tip");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(txt.backColor(), 65535u);
    EXPECT_EQ(txt.left(), 1500);
    // 1500 twips at 15 twips per pixel
    EXPECT_EQ(txt.widget()->x(), 100);
    EXPECT_EQ(txt.widget()->width(), 80);
}

TEST(Frame, ChildOfHiddenFrameKeepsItsOwnVisibleFlag)
{
    Window w;
    tk::Frame frame(&w.top, "Light");
    tk::TextBox txt(frame.container());
    tk::CheckBox chk;   // not yet put anywhere
    frame.setVisible(false);
    chk.place(frame.container(), 100, 100, 1000, 255);

    EXPECT_FALSE(frame.visible());
    EXPECT_TRUE(txt.visible());
    EXPECT_FALSE(txt.seen());
    EXPECT_TRUE(chk.visible());
    EXPECT_FALSE(chk.seen());

    frame.setVisible(true);
    EXPECT_TRUE(txt.seen());
    EXPECT_TRUE(chk.seen());

    txt.setVisible(false);
    EXPECT_FALSE(txt.visible());
    EXPECT_FALSE(txt.seen());
}

TEST(Frame, ChildOfDisabledFrameKeepsItsOwnEnabledFlagButCannotBeClicked)
{
    Window w;
    tk::Frame frame(&w.top);
    tk::CheckBox chk(frame.container());
    int clicks = 0;
    chk.onClick = [&] { ++clicks; };
    frame.setEnabled(false);
    EXPECT_TRUE(chk.enabled());
    chk.userClick();
    EXPECT_EQ(clicks, 0);
    frame.setEnabled(true);
    chk.userClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(chk.value(), 1);
}

TEST(ComboBox, ListOnlyTextSelectsEntryAndRunsClick)
{
    Window w;
    tk::ComboBox cbo(&w.top, tk::ComboBox::Style::ListOnly);
    int clicks = 0, changes = 0;
    cbo.onClick = [&] { ++clicks; };
    cbo.onChange = [&] { ++changes; };
    cbo.addItem("Perpendicular");
    cbo.addItem("Parallel");
    cbo.addItem("Both");
    // Filling the list selects nothing and runs nothing.
    EXPECT_EQ(cbo.listIndex(), -1);
    EXPECT_EQ(cbo.text(), "");
    EXPECT_EQ(clicks, 0);

    EXPECT_TRUE(cbo.setText("Both"));
    EXPECT_EQ(cbo.listIndex(), 2);
    EXPECT_EQ(clicks, 1);

    EXPECT_TRUE(cbo.setText("Both"));
    EXPECT_EQ(clicks, 1);

    EXPECT_FALSE(cbo.setText("Unknown"));
    EXPECT_EQ(cbo.text(), "Both");

    cbo.setListIndex(0);
    EXPECT_EQ(cbo.text(), "Perpendicular");
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(changes, 0);

    cbo.userSelect(1);
    EXPECT_EQ(cbo.text(), "Parallel");
    EXPECT_EQ(clicks, 3);
}

// An entry offered again (the expert mode typed twice, a script naming an expert graph the list
// shows) stands once, and offering keeps the choice and runs no handler.
TEST(ComboBox, AnEntryOfferedTwiceStandsOnce)
{
    Window w;
    tk::ComboBox cbo(&w.top, tk::ComboBox::Style::ListOnly);
    int clicks = 0;
    cbo.onClick = [&] { ++clicks; };
    cbo.offer("Mie");
    cbo.offer("Debye");
    EXPECT_TRUE(cbo.setText("Debye"));
    cbo.offer("Mie");
    cbo.offer("Debye");
    cbo.offer("Inhomogeneous sphere");
    EXPECT_EQ(cbo.items(), QStringList({"Mie", "Debye", "Inhomogeneous sphere"}));
    EXPECT_EQ(cbo.text(), "Debye");
    EXPECT_EQ(clicks, 1);
}

// A Click handler can tell the user's pick from a write by code, also from a write it makes
// itself while the user's pick runs.
TEST(ComboBox, ClickKnowsWhetherTheUserPicked)
{
    Window w;
    tk::ComboBox cbo(&w.top, tk::ComboBox::Style::ListOnly);
    for (const char* item : {"Normalised", "Absolute"})
        cbo.addItem(item);
    std::vector<std::pair<QString, bool>> seen;
    cbo.onClick = [&] {
        seen.emplace_back(cbo.text(), tk::userPicking(cbo));
        if (cbo.text() == "Normalised")
            cbo.setText("Absolute");
    };
    cbo.setText("Absolute");
    cbo.userSelect(0);
    cbo.setListIndex(0);
    const std::vector<std::pair<QString, bool>> expected = {
        {"Absolute", false}, {"Normalised", true}, {"Absolute", false}, {"Normalised", false}, {"Absolute", false}};
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(tk::userPicking(cbo));
}

TEST(ComboBox, EditableTextWriteRunsChangeAndKeepsEntries)
{
    Window w;
    tk::ComboBox cbo(&w.top);
    int clicks = 0, changes = 0;
    cbo.onClick = [&] { ++clicks; };
    cbo.onChange = [&] { ++changes; };
    cbo.setText("Automatic");
    EXPECT_EQ(changes, 1);
    cbo.addItem("0.1");
    cbo.addItem("1");
    EXPECT_EQ(cbo.text(), "Automatic");   // adding entries keeps the typed text
    EXPECT_EQ(cbo.listIndex(), -1);

    cbo.setText("1");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(cbo.listIndex(), 1);
    cbo.setText("1");
    EXPECT_EQ(changes, 2);

    cbo.setListIndex(0);
    EXPECT_EQ(cbo.text(), "0.1");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changes, 2);

    cbo.userType("7");
    EXPECT_EQ(cbo.text(), "7");
    EXPECT_EQ(cbo.listIndex(), -1);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(cbo.listCount(), 2);
}

TEST(CheckBox, ValueWriteRunsClickOnlyOnChange)
{
    Window w;
    tk::CheckBox chk(&w.top, "Components");
    int clicks = 0;
    chk.onClick = [&] { ++clicks; };
    chk.setValue(1);
    chk.setValue(1);
    EXPECT_EQ(clicks, 1);
    chk.setValue(0);
    EXPECT_EQ(clicks, 2);
    chk.setCaption("Other");
    EXPECT_EQ(clicks, 2);
}

TEST(OptionButton, SelectingClearsTheOthersOfItsContainer)
{
    Window w;
    tk::Frame frame(&w.top);
    tk::OptionButton optLinear(frame.container(), "Linear");
    tk::OptionButton optLog(frame.container(), "Log");
    tk::OptionButton elsewhere(&w.top, "Elsewhere");
    int linearClicks = 0, logClicks = 0;
    optLinear.onClick = [&] { ++linearClicks; };
    optLog.onClick = [&] { ++logClicks; };
    elsewhere.setValue(true);

    optLinear.setValue(true);
    EXPECT_EQ(linearClicks, 1);
    optLinear.setValue(true);     // already selected: nothing
    EXPECT_EQ(linearClicks, 1);

    optLog.setValue(true);
    EXPECT_EQ(logClicks, 1);
    EXPECT_FALSE(optLinear.value());
    EXPECT_TRUE(elsewhere.value());   // another container is another group

    optLog.setValue(false);           // clearing runs nothing and leaves none selected
    EXPECT_EQ(logClicks, 1);
    EXPECT_FALSE(optLinear.value());

    optLinear.userClick();
    EXPECT_EQ(linearClicks, 2);
    EXPECT_TRUE(optLinear.value());
    optLinear.userClick();            // clicking the selected one leaves it selected
    EXPECT_TRUE(optLinear.value());
    EXPECT_EQ(linearClicks, 2);
}

TEST(CommandButton, UserClickOnlyWhenEnabledAndSeen)
{
    Window w;
    tk::CommandButton cmd(&w.top, "New plot");
    int clicks = 0;
    cmd.onClick = [&] { ++clicks; };
    cmd.setEnabled(false);
    cmd.userClick();
    EXPECT_EQ(clicks, 0);
    cmd.click();                      // code may run the handler anyway
    EXPECT_EQ(clicks, 1);
    cmd.setEnabled(true);
    cmd.setVisible(false);
    cmd.userClick();
    EXPECT_EQ(clicks, 1);
    cmd.setVisible(true);
    cmd.userClick();
    EXPECT_EQ(clicks, 2);
}

TEST(Label, CaptionKeepsCarriageReturnAndShowsLineBreak)
{
    Window w;
    tk::Label lbl(&w.top, QString("Radius") + QChar(13) + "Wavelength");
    EXPECT_EQ(lbl.caption(), QString("Radius") + QChar(13) + "Wavelength");
}

TEST(MenuItem, ClickDoesNotTickAndTickRunsNothing)
{
    QMainWindow win;
    tk::MenuItem mnuOptions(win.menuBar(), "&Options");
    tk::MenuItem mnuAverage(mnuOptions, "Average");
    tk::MenuItem mnuInterpolate(mnuOptions, "Interpolate");
    win.show();
    int clicks = 0;
    mnuAverage.onClick = [&] { ++clicks; };

    mnuAverage.userClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(mnuAverage.checked());
    EXPECT_FALSE(mnuAverage.action()->isChecked());

    mnuAverage.setChecked(true);
    EXPECT_EQ(clicks, 1);
    mnuAverage.userClick();           // a ticked item stays ticked: the handler decides
    EXPECT_TRUE(mnuAverage.checked());
    EXPECT_TRUE(mnuAverage.action()->isChecked());
    EXPECT_EQ(clicks, 2);

    mnuAverage.setCaption("Averaging");
    mnuAverage.setEnabled(false);
    EXPECT_EQ(clicks, 2);
    mnuAverage.userClick();
    EXPECT_EQ(clicks, 2);
}

// A menu of one-of items stands with one tick whoever writes it: ticking an item unticks the
// others before it is ticked, so a watcher never sees two; unticking leaves none.
TEST(MenuItem, TickingAnItemOfAOneOfMenuUnticksTheOthersFirst)
{
    QMainWindow win;
    tk::MenuItem mnuIllumination(win.menuBar(), "Illumination");
    tk::MenuItem plane(mnuIllumination, "Plane wave");
    tk::MenuItem gaussian(mnuIllumination, "Gaussian beam");
    tk::MenuItem topHat(mnuIllumination, "Top hat beam");
    tk::MenuItem central(mnuIllumination, "Central beam");
    tk::MenuItem::oneOf({&plane, &gaussian, &topHat});
    const std::vector<tk::MenuItem*> group{&plane, &gaussian, &topHat};
    int most = 0;
    for (tk::MenuItem* item : group)
        item->watch([&] {
            int ticks = 0;
            for (const tk::MenuItem* i : group)
                ticks += i->checked();
            most = std::max(most, ticks);
        });
    plane.setChecked(true);
    central.setChecked(true);
    gaussian.setChecked(true);
    EXPECT_FALSE(plane.checked());
    EXPECT_TRUE(gaussian.checked());
    EXPECT_TRUE(central.checked());  // not of the one-of menu
    topHat.setChecked(true);
    EXPECT_FALSE(gaussian.checked());
    EXPECT_TRUE(topHat.checked());
    EXPECT_FALSE(topHat.action()->isChecked() && gaussian.action()->isChecked());
    EXPECT_EQ(most, 1);
    topHat.setChecked(false);
    for (const tk::MenuItem* i : group)
        EXPECT_FALSE(i->checked());
}

TEST(MenuItem, ItemOfHiddenMenuKeepsItsVisibleFlagButCannotBeClicked)
{
    QMainWindow win;
    tk::MenuItem mnuHidden(win.menuBar(), "Hidden");
    tk::MenuItem mnuSecret(mnuHidden, "Secret");
    int clicks = 0;
    mnuSecret.onClick = [&] { ++clicks; };
    mnuHidden.setVisible(false);
    EXPECT_FALSE(mnuHidden.visible());
    EXPECT_TRUE(mnuSecret.visible());
    mnuSecret.userClick();
    EXPECT_EQ(clicks, 0);
    mnuHidden.setVisible(true);
    mnuSecret.userClick();
    EXPECT_EQ(clicks, 1);
}

TEST(TextBox, KeyPressSeesEachTypedCharacterAndMayDropIt)
{
    Window w;
    tk::TextBox txt(&w.top);
    QString pressed;
    int changes = 0;
    txt.onChange = [&] { ++changes; };
    txt.onKeyPress = [&](int& key) {
        pressed += QChar(key);
        if (key == 'x')
            key = 0;
    };
    txt.userType("1x5");
    EXPECT_EQ(pressed, "1x5");
    EXPECT_EQ(txt.text(), "15");
    EXPECT_EQ(changes, 2);
    txt.setText("7");          // a write from code is no key press
    EXPECT_EQ(pressed, "1x5");
}

TEST(Frame, ClickOnTheFrameRunsItsClick)
{
    Window w;
    tk::Frame Frame1(&w.top, "Band");
    Frame1.move(0, 0, 3000, 1500);
    int clicks = 0;
    Frame1.onClick = [&] { ++clicks; };
    Frame1.userClick();
    EXPECT_EQ(clicks, 1);
    Frame1.setEnabled(false);
    Frame1.userClick();
    EXPECT_EQ(clicks, 1);
}

TEST(ComboBox, TypingIsNotCompletedAndEnterRunsNoClick)
{
    Window w;
    tk::ComboBox cbo(&w.top);
    cbo.addItem("10");
    cbo.addItem("100");
    int clicks = 0;
    cbo.onClick = [&] { ++clicks; };
    cbo.userType("1");
    EXPECT_EQ(cbo.text(), "1");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(cbo.widget()->focusWidget() ? cbo.widget()->focusWidget() : cbo.widget(), &enter);
    cbo.userType("10");
    QApplication::sendEvent(cbo.widget()->focusWidget() ? cbo.widget()->focusWidget() : cbo.widget(), &enter);
    EXPECT_EQ(cbo.text(), "10");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(cbo.listCount(), 2);
}

// A box deleted while it holds the focus and a typed text loses the focus as its widget goes:
// none of its handlers runs then, on a control that is half destroyed (the sanitizer build
// reports the member call of the focus-out hook otherwise).
TEST(ComboBox, DeletedWithTheFocusAndATypedTextRunsNoHandler)
{
    Window w;
    QApplication::setActiveWindow(&w.top);
    tk::TextBox other(&w.top);
    int handled = 0;
    {
        auto cbo = std::make_unique<tk::ComboBox>(&w.top);
        cbo->addItem("10");
        cbo->onChange = [&] { ++handled; };
        cbo->onTypingDone = [&] { ++handled; };
        cbo->onClick = [&] { ++handled; };
        cbo->userType("25");
        QWidget* line = cbo->widget()->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        ASSERT_TRUE(line->hasFocus());
        handled = 0;
        cbo.reset();
    }
    EXPECT_EQ(handled, 0);
    // The window goes on: another box takes the focus and its typing is its own.
    other.setFocus();
    EXPECT_TRUE(other.widget()->hasFocus());
}

TEST(ComboBox, TypingDoneRunsOnceATypedTextIsComplete)
{
    Window w;
    tk::ComboBox cbo(&w.top);
    tk::TextBox other(&w.top);
    cbo.addItem("10");
    cbo.addItem("100");
    std::vector<std::pair<QString, bool>> changes;  // text, typed by the user
    std::vector<QString> done;
    cbo.onChange = [&] { changes.emplace_back(cbo.text(), tk::userTyping(cbo)); };
    cbo.onTypingDone = [&] { done.push_back(cbo.text()); };
    QWidget* line = cbo.widget()->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    // Focus moves only in the active window.
    QApplication::setActiveWindow(&w.top);

    // Key by key Change runs, as typed; Enter completes the text once.
    cbo.userType("25");
    EXPECT_EQ(changes, (std::vector<std::pair<QString, bool>>{{"2", true}, {"25", true}}));
    EXPECT_TRUE(done.empty());
    EXPECT_TRUE(tk::ComboBox::finishTyping(line));
    EXPECT_EQ(done, std::vector<QString>{"25"});
    EXPECT_FALSE(tk::ComboBox::finishTyping(line)) << "nothing typed since: Enter does what it always does";
    EXPECT_FALSE(tk::ComboBox::finishTyping(other.widget()));

    // Leaving the box completes it too; leaving it without typing completes nothing.
    cbo.userType("3");
    other.setFocus();
    EXPECT_EQ(done, (std::vector<QString>{"25", "3"}));
    line->setFocus();
    other.setFocus();
    EXPECT_EQ(done.size(), 2u);

    // A write from code replaces what was typed: nothing is left to complete, and its Change
    // is no typing.
    cbo.userType("4");
    cbo.setText("10");
    EXPECT_EQ(changes.back(), (std::pair<QString, bool>{"10", false}));
    other.setFocus();
    EXPECT_EQ(done.size(), 2u);

    // Another entry picked after typing is a choice: Click runs, and the typed text is gone.
    // The entry whose text was typed is none: leaving the box completes the typing.
    int clicks = 0;
    cbo.onClick = [&] { ++clicks; };
    cbo.userType("100");
    cbo.userSelect(0);
    EXPECT_EQ(clicks, 1);
    other.setFocus();
    EXPECT_EQ(done.size(), 2u);
    cbo.userType("100");
    cbo.userSelect(1);
    EXPECT_EQ(clicks, 1);
    other.setFocus();
    EXPECT_EQ(done, (std::vector<QString>{"25", "3", "100"}));
}

TEST(Control, BackgroundStartsWhiteForBoxesAndButtonFaceForTheOthers)
{
    Window w;
    EXPECT_EQ(tk::TextBox(&w.top).backColor(), tk::kWhite);
    EXPECT_EQ(tk::ComboBox(&w.top).backColor(), tk::kWhite);
    EXPECT_EQ(tk::OptionButton(&w.top).backColor(), tk::kButtonFace);
    EXPECT_EQ(tk::Label(&w.top).backColor(), tk::kButtonFace);
    EXPECT_EQ(tk::Frame(&w.top).backColor(), tk::kButtonFace);
}

TEST(MenuItem, HiddenItemKeepsItsEnabledFlag)
{
    QMainWindow win;
    tk::MenuItem mnuGraph(win.menuBar(), "Graph size");
    tk::MenuItem mnuSizeVariable(mnuGraph, "Variable");
    tk::MenuItem mnuVLarge(mnuGraph, "Very large");
    mnuSizeVariable.setVisible(false);
    mnuVLarge.setVisible(false);
    mnuVLarge.setEnabled(false);
    EXPECT_TRUE(mnuSizeVariable.enabled());
    EXPECT_FALSE(mnuVLarge.enabled());
    mnuSizeVariable.setVisible(true);
    mnuVLarge.setVisible(true);
    EXPECT_TRUE(mnuSizeVariable.enabled());
    EXPECT_FALSE(mnuVLarge.enabled());
}

TEST(Controls, TheNumberInABoxIsTheNumberItsTextBeginsWith)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {{"  -2.5e3 nm", -2500}, {"1,5", 1}, {".25", 0.25}, {"Automatic", 0}, {"", 0}};
    QWidget window;
    tk::TextBox box(&window);
    tk::ComboBox combo(&window);
    for (const auto& c : cases) {
        box.setText(c.text);
        combo.setText(c.text);
        EXPECT_EQ(tk::valueOf(box), c.value) << c.text;
        EXPECT_EQ(tk::valueOf(combo), c.value) << c.text;
        EXPECT_EQ(tk::valueOf(QString(c.text)), c.value) << c.text;
    }
}
