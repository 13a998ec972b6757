// Every box a user types into, and every check box, says what it holds: a caption beside it or
// just above it, and no placeholder frame titles.
#include <gtest/gtest.h>

#include <QRect>

#include "colour/ui/light_source_dialogs.h"
#include "mainwindow/main_window_fixture.h"
#include "support/layout_check.h"
#include "scattering/models/ui/dlogHeiligenschein.h"
#include "timedomain/ui/dlogTimePlot.h"

namespace {

QRect rectIn(QWidget* w, QWidget* top) { return QRect(w->mapTo(top, QPoint(0, 0)), w->size()); }

// The boxes of a dialog with no caption to their left on their row or just above them, and the
// captions that are only a control's name.
QStringList uncaptioned(QWidget* dialog)
{
    std::vector<QRect> captions;
    std::vector<std::pair<QWidget*, tk::Control*>> boxes;
    QStringList problems;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        tk::Control* c = tk::controlOf(w);
        if (!c || c->widget() != w || !w->isVisibleTo(dialog))
            continue;
        const QString caption = captionOf(c);
        if (caption.startsWith("Frame") || caption.startsWith("Label") || caption.startsWith("Check"))
            problems << "placeholder caption \"" + caption + "\"";
        if (dynamic_cast<tk::TextBox*>(c) || dynamic_cast<tk::ComboBox*>(c)) {
            boxes.push_back({w, c});
        } else if (auto* check = dynamic_cast<tk::CheckBox*>(c)) {
            if (check->caption().trimmed().isEmpty())
                problems << QString("a check box at %1, %2 without a caption").arg(c->left()).arg(c->top());
        } else if (!caption.trimmed().isEmpty() && !dynamic_cast<tk::CommandButton*>(c)) {
            QRect r = rectIn(w, dialog);
            if (dynamic_cast<tk::Frame*>(c))
                r.setHeight(w->fontMetrics().height() + 2);  // a frame's caption is its top edge
            captions.push_back(r);
        }
    }
    for (const auto& [w, c] : boxes) {
        const QRect box = rectIn(w, dialog);
        bool found = false;
        for (const QRect& r : captions) {
            const bool sameRow = r.top() < box.bottom() && r.bottom() > box.top();
            const bool leftOf = r.right() <= box.left() + 4 && box.left() - r.right() < 40;
            const bool sameColumn = r.left() < box.right() && r.right() > box.left();
            const bool above = r.bottom() <= box.top() + 4 && box.top() - r.bottom() < 30;
            if ((sameRow && leftOf) || (sameColumn && above))
                found = true;
        }
        if (!found)
            problems << QString("a box at %1, %2 (\"%3\") without a caption")
                            .arg(c->left())
                            .arg(c->top())
                            .arg(dynamic_cast<tk::TextBox*>(c) ? static_cast<tk::TextBox*>(c)->text()
                                                                : static_cast<tk::ComboBox*>(c)->text());
    }
    return problems;
}

class DialogCaptions : public StartedWindow {};

TEST_F(DialogCaptions, EveryBoxSaysWhatItHolds)
{
    dlogTimePlot& timePlot = f->dialog<dlogTimePlot>();
    std::vector<QWidget*> dialogs = {&f->dialog<dlogHeiligenschein>(), &f->dialog<dlogWernand>(), &timePlot};
    for (QWidget* d : dialogs)
        EXPECT_EQ(uncaptioned(d), QStringList()) << d->objectName().toStdString();
    // The coated sphere's path offers q and b, each with its caption.
    timePlot.offerCoatedPath(true);
    EXPECT_EQ(uncaptioned(&timePlot), QStringList());
    EXPECT_TRUE(timePlot.lblQ.visible() && timePlot.lblB.visible());
    timePlot.offerCoatedPath(false);
    EXPECT_FALSE(timePlot.lblQ.visible() || timePlot.txtB.visible());
}

} // namespace
