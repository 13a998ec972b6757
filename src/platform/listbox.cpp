/*
 * Wraps a list widget so that one handler, onClick, hears of a changed selection whether the user
 * or code made it. The widget's own signal reaches onClick only while quiet_ is false; the setters
 * raise quiet_, change the entries, lower it again and then call onClick once themselves. The
 * methods that play the user check the control and the index first, then go through the same
 * setters.
 */
#include "platform/listbox.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace tk {

ListBox::ListBox(QWidget* container, bool multiSelect) : Control(new QListWidget(container), kWhite)
{
    QListWidget* l = listWidget();
    l->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    QObject::connect(l, &QListWidget::itemSelectionChanged, [this] {
        if (!quiet_ && onClick)
            onClick();
    });
    QObject::connect(l, &QListWidget::itemDoubleClicked, [this](QListWidgetItem*) {
        if (onDblClick)
            onDblClick();
    });
}

QListWidget* ListBox::listWidget() const { return static_cast<QListWidget*>(widget()); }

void ListBox::addItem(const QString& text)
{
    const QSignalBlocker block(listWidget());
    listWidget()->addItem(text);
}

void ListBox::clear()
{
    const QSignalBlocker block(listWidget());
    listWidget()->clear();
}

int ListBox::listCount() const { return listWidget()->count(); }

QString ListBox::list(int index) const
{
    const QListWidgetItem* i = listWidget()->item(index);
    return i ? i->text() : QString();
}

QStringList ListBox::items() const
{
    QStringList out;
    for (int k = 0; k < listCount(); ++k)
        out << list(k);
    return out;
}

int ListBox::listIndex() const
{
    // Scans from the top, so with several entries selected the lowest row counts, not the one
    // picked first.
    for (int k = 0; k < listCount(); ++k)
        if (selected(k))
            return k;
    return -1;
}

void ListBox::setListIndex(int index)
{
    QListWidget* l = listWidget();
    // With rows 1 and 3 selected listIndex() is 1, yet writing 1 still goes on, because the
    // selection has to shrink to one entry.
    if (index == listIndex() && (index < 0 || l->selectedItems().size() == 1))
        return;
    {
        // Clearing and selecting can each raise the widget's signal; without the flag onClick
        // could run in between and find nothing selected.
        quiet_ = true;
        l->clearSelection();
        if (index >= 0 && index < listCount()) {
            l->item(index)->setSelected(true);
            // NoUpdate moves the current row without touching the selection just made.
            l->setCurrentRow(index, QItemSelectionModel::NoUpdate);
        }
        quiet_ = false;
    }
    if (onClick)
        onClick();
}

bool ListBox::selected(int index) const
{
    const QListWidgetItem* i = listWidget()->item(index);
    return i && i->isSelected();
}

void ListBox::setSelected(int index, bool v)
{
    QListWidgetItem* i = listWidget()->item(index);
    if (!i || i->isSelected() == v)
        return;
    quiet_ = true;
    i->setSelected(v);
    quiet_ = false;
    if (onClick)
        onClick();
}

void ListBox::userSelect(int index)
{
    if (!userCanAct() || index < 0 || index >= listCount())
        return;
    setListIndex(index);
}

void ListBox::userToggle(int index)
{
    if (!userCanAct() || index < 0 || index >= listCount())
        return;
    if (listWidget()->selectionMode() == QAbstractItemView::SingleSelection)
        setListIndex(index);
    else
        setSelected(index, !selected(index));
}

void ListBox::userDoubleClick(int index)
{
    if (!userCanAct() || index < 0 || index >= listCount())
        return;
    // Selects first, so that onDblClick finds the entry in listIndex().
    setListIndex(index);
    if (onDblClick)
        onDblClick();
}

} // namespace tk
