#pragma once
#include <functional>
#include <QString>
#include <QStringList>
#include "platform/controls.h"

class QListWidget;

namespace tk {

// A list box: a list of lines, one or several of them selected. Click runs when the selection
// changes by the user's choice or a write from code; DblClick when the user double-clicks an
// entry. Filling or clearing the list runs nothing.
class ListBox : public Control {
public:
    explicit ListBox(QWidget* container = nullptr, bool multiSelect = false);

    void addItem(const QString& text);
    void clear();
    int listCount() const;
    QString list(int index) const;
    QStringList items() const;

    // The selected entry (the first one of several), -1 for none.
    int listIndex() const;
    void setListIndex(int index);
    bool selected(int index) const;
    void setSelected(int index, bool v);

    std::function<void()> onClick;
    std::function<void()> onDblClick;

    // As the user: selects one entry (the others cleared), or adds one to the selection (with
    // Ctrl), or double-clicks one.
    void userSelect(int index);
    void userToggle(int index);
    void userDoubleClick(int index);

private:
    QListWidget* listWidget() const;
    bool quiet_ = false;
};

} // namespace tk
