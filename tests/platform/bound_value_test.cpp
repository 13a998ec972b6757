// A settings value bound to its boxes: one member changed by code goes to its box alone, and the
// handlers that writing a whole value runs read the value being written.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QWidget>

#include <ostream>
#include <string>
#include <vector>

#include "platform/bound_value.h"
#include "platform/controls.h"
#include "platform/menu.h"
#include "support/ui_test.h"

namespace {

struct Boxes {
    std::string size = "10";
    std::string step = "0.1";
    std::string wavelength = "0.65";
    bool operator==(const Boxes&) const = default;
};
void PrintTo(const Boxes& b, std::ostream* os) { *os << '{' << b.size << ", " << b.step << ", " << b.wavelength << '}'; }

class BoundBoxes : public UiTest {
protected:
    BoundBoxes()
    {
        top.resize(400, 300);
        top.show();
        size.setText("10");
        step.setText("0.1");
        wavelength.setText("0.65");
        values.text("txtSize", &Boxes::size, size);
        values.text("txtStep", &Boxes::step, step);
        values.text("txtWavelength", &Boxes::wavelength, wavelength);
        values.reread();
        // Each handler notes the value as it reads it when it runs.
        size.onChange = [this] { seen.push_back("size " + values.value().size + " " + values.value().step); };
        step.onChange = [this] { seen.push_back("step " + values.value().size + " " + values.value().step); };
        wavelength.onChange = [this] { seen.push_back("wavelength " + values.value().wavelength); };
    }
    QWidget top;
    tk::TextBox size{&top}, step{&top}, wavelength{&top};
    tk::Bound<Boxes> values;
    std::vector<std::string> seen;
};

TEST_F(BoundBoxes, ChangingOneMemberWritesItsBoxAloneAndRunsItsHandler)
{
    // The other boxes hold texts the value does not know yet only when typed; here a box was
    // typed and the value followed it.
    wavelength.userType("5");
    seen.clear();
    values.change(&Boxes::step, "0.5");
    EXPECT_EQ(step.text(), "0.5");
    EXPECT_EQ(values.value(), (Boxes{"10", "0.5", "5"}));
    EXPECT_EQ(seen, (std::vector<std::string>{"step 10 0.5"}));
    // The same text again changes nothing and runs nothing.
    values.change(&Boxes::step, "0.5");
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(BoundBoxes, HandlersOfAWholeWriteReadTheMembersWrittenSoFar)
{
    values.set(Boxes{"20", "2", "0.5"});
    // Written in the order bound: the size's handler sees its new size and the step not yet
    // written, the step's both.
    EXPECT_EQ(seen, (std::vector<std::string>{"size 20 0.1", "step 20 2", "wavelength 0.5"}));
    EXPECT_EQ(values.value(), (Boxes{"20", "2", "0.5"}));
}

// A box whose text changed behind the value's back (no watcher ran): a change of nothing, or of
// another member, leaves the value's own text; a handler that writes a neighbour box while a
// change goes on is followed.
TEST_F(BoundBoxes, AChangeReadsBackOnlyTheBoxesItWrote)
{
    {
        auto* edit = qobject_cast<QLineEdit*>(size.widget());
        ASSERT_NE(edit, nullptr);
        const QSignalBlocker quiet(edit);
        edit->setText("99");
    }
    ASSERT_EQ(values.value().size, "10");
    values.change(&Boxes::step, "0.1");
    values.changeTo(values.value());
    EXPECT_EQ(values.value(), (Boxes{"10", "0.1", "0.65"}));
    EXPECT_TRUE(seen.empty());

    values.change(&Boxes::wavelength, "0.5");
    EXPECT_EQ(values.value(), (Boxes{"10", "0.1", "0.5"}));

    wavelength.onChange = [this] { step.setText("0.2"); };
    values.change(&Boxes::wavelength, "0.4");
    EXPECT_EQ(values.value(), (Boxes{"10", "0.2", "0.4"}));
}

// A handler that writes a neighbour box while a whole value is written: the value holds the
// neighbour's text at once, so a handler after it reads what the window shows; the member's own
// turn then writes it as the value says.
TEST_F(BoundBoxes, AHandlersWriteWhileAWholeValueIsWrittenIsTheValuesAtOnce)
{
    size.onChange = [this] {
        wavelength.setText("0.4");
        seen.push_back("size wrote 0.4");
    };
    step.onChange = [this] {
        seen.push_back("step " + values.value().wavelength);
        EXPECT_EQ(values.shown(), values.value());
    };
    values.set(Boxes{"20", "2", "0.65"});
    EXPECT_EQ(seen,
              (std::vector<std::string>{"wavelength 0.4", "size wrote 0.4", "step 0.4", "wavelength 0.65"}));
    EXPECT_EQ(wavelength.text(), "0.65");
    EXPECT_EQ(values.value(), (Boxes{"20", "2", "0.65"}));
}

// The user's own edits are told from the program's writes: a key typed into a box is the user's;
// a write from code, a whole value or a member written through the value, and a box that the
// handler of the user's edit writes are not.
TEST_F(BoundBoxes, TheUsersOwnEditsAreToldFromTheProgramsWrites)
{
    std::vector<std::string> edits;
    values.onUserEdit([&edits](const Boxes& before, const Boxes& after) {
        edits.push_back(before.size + "/" + before.step + " -> " + after.size + "/" + after.step);
    });
    step.onChange = [this] { wavelength.setText("0.5"); };
    size.setText("20");
    values.change(&Boxes::size, "30");
    values.set(Boxes{"40", "0.2", "0.65"});
    EXPECT_TRUE(edits.empty());
    step.userType("1");
    EXPECT_EQ(edits, (std::vector<std::string>{"40/0.2 -> 40/1"}));
    EXPECT_EQ(values.value(), (Boxes{"40", "1", "0.5"})) << "the handler's write is followed";
    // The text the box already shows, typed again, changes nothing.
    step.userType("1");
    EXPECT_EQ(edits.size(), 1u);
}

// A member bound to a menu of one-of items: a tick that a handler writes straight to another item
// is the value's choice at once (the menu unticks the item ticked before, which the value would
// otherwise still read as the first tick).
enum class Light { None, Plane, Gaussian, TopHat };
struct Menus {
    Light light = Light::Plane;
    bool operator==(const Menus&) const = default;
};

TEST_F(BoundBoxes, ADirectTickOfAOneOfMenuIsTheValuesChoice)
{
    QMainWindow win;
    tk::MenuItem menu(win.menuBar(), "Illumination");
    tk::MenuItem plane(menu, "Plane wave"), gaussian(menu, "Gaussian beam"), topHat(menu, "Top hat beam");
    tk::Bound<Menus> menus;
    menus.ticked("mnuIllumination", &Menus::light,
                 {{&plane, Light::Plane}, {&gaussian, Light::Gaussian}, {&topHat, Light::TopHat}}, Light::None);
    menus.set(Menus{});
    ASSERT_TRUE(plane.checked());
    gaussian.setChecked(true);
    EXPECT_EQ(menus.value().light, Light::Gaussian);
    EXPECT_FALSE(plane.checked());
    menus.change(&Menus::light, Light::TopHat);
    EXPECT_FALSE(gaussian.checked());
    EXPECT_TRUE(topHat.checked());
    EXPECT_EQ(menus.shown(), menus.value());
    topHat.setChecked(false);
    EXPECT_EQ(menus.value().light, Light::None);
}

} // namespace
