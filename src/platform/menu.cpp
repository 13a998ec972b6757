/*
 * Ties each MenuItem to a QAction, and to a QMenu once it has children, and passes Qt's signals on
 * to the item's onClick. The item's address is kept as a property of the action, which is how
 * menuItemOf finds the way back. The tick lives in checked_ and the action mirrors it. Writing the
 * tick or the visibility runs the watchers, not onClick.
 */
#include "platform/menu.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>

namespace tk {

MenuItem::MenuItem(QMenuBar* bar, const QString& caption)
{
    menu_ = new QMenu(caption, bar);
    action_ = menu_->menuAction();
    bar->addAction(action_);
    setUp();
    runClickOnOpen();
}

MenuItem::MenuItem(MenuItem& parent, const QString& caption) : parent_(&parent)
{
    QMenu* host = parent.submenu();
    if (caption == QLatin1String("-")) {
        action_ = host->addSeparator();
    } else {
        action_ = new QAction(caption, host);
        host->addAction(action_);
    }
    setUp();
}

namespace {
constexpr const char* kMenuItemObject = "tkMenuItemObject";
}

MenuItem* menuItemOf(const QAction* action)
{
    if (!action || !action->property(kMenuItemProperty).toBool())
        return nullptr;
    return reinterpret_cast<MenuItem*>(action->property(kMenuItemObject).value<quintptr>());
}

void MenuItem::setUp()
{
    action_->setProperty(kMenuItemProperty, true);
    // The address stays right for the item's whole life, since a MenuItem can be neither copied
    // nor moved.
    action_->setProperty(kMenuItemObject, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
    QObject::connect(action_, &QAction::triggered, [this](bool) {
        // The toolkit does not tick an item on a click: put the tick back as it was.
        if (action_->isCheckable()) {
            // Qt has already flipped the check mark when triggered arrives. Restoring it before
            // onClick lets a tick set by the handler stand.
            const QSignalBlocker block(action_);
            action_->setChecked(checked_);
        }
        if (onClick)
            onClick();
    });
}

MenuItem::~MenuItem()
{
    // Leaves the one-of menu, so that ticking another item later does not reach a destroyed one.
    for (MenuItem* other : oneOf_)
        std::erase(other->oneOf_, this);
    // An item of the bar is its menu's own action; a nested item owns its action.
    if (parent_ && action_)
        delete action_.data();
    if (menu_)
        delete menu_.data();
}

QMenu* MenuItem::submenu()
{
    if (!menu_) {
        // The first child turns this item into a submenu.
        menu_ = new QMenu(action_->text(), qobject_cast<QWidget*>(action_->parent()));
        // The submenu's parent is the menu that holds this item's action, so Qt destroys it with
        // that menu at the latest.
        action_->setMenu(menu_.data());
        runClickOnOpen();
    }
    return menu_;
}

void MenuItem::runClickOnOpen()
{
    QObject::connect(menu_.data(), &QMenu::aboutToShow, [this] {
        if (onClick)
            onClick();
    });
}

QString MenuItem::caption() const { return action_->text(); }

void MenuItem::setCaption(const QString& caption)
{
    action_->setText(caption);
    if (menu_)
        menu_->setTitle(caption);
}

void MenuItem::oneOf(const std::vector<MenuItem*>& items)
{
    for (MenuItem* item : items) {
        item->oneOf_.clear();
        for (MenuItem* other : items)
            if (other != item)
                item->oneOf_.push_back(other);
    }
}

void MenuItem::setChecked(bool v)
{
    // The recursion ends after one level, as the others get false. Ticking B while A is ticked
    // runs A's watchers with neither ticked, then B's.
    if (v)
        for (MenuItem* other : oneOf_)
            other->setChecked(false);
    const bool changed = checked_ != v;
    checked_ = v;
    {
        const QSignalBlocker block(action_);
        // The action becomes checkable at its first tick; writing false before that leaves it a
        // plain one.
        if (v)
            action_->setCheckable(true);
        if (action_->isCheckable())
            action_->setChecked(v);
    }
    if (changed)
        for (const auto& watcher : watchers_)
            watcher();
}

// Qt disables an action while it is hidden; the item keeps its own Enabled flag apart.
bool MenuItem::enabled() const { return enabled_; }
void MenuItem::setEnabled(bool v)
{
    enabled_ = v;
    action_->setEnabled(v);
}

bool MenuItem::visible() const { return action_->isVisible(); }
void MenuItem::setVisible(bool v)
{
    if (action_->isVisible() == v)
        return;
    action_->setVisible(v);
    for (const auto& watcher : watchers_)
        watcher();
}

void MenuItem::setShortcut(const QString& keys) { action_->setShortcut(QKeySequence(keys)); }


void MenuItem::click()
{
    if (onClick)
        onClick();
}

void MenuItem::userClick()
{
    // Climbs parent_ up to the item of the bar. The trigger then takes the same path as a mouse
    // click, including the restored tick, which click() skips.
    for (const MenuItem* m = this; m; m = m->parent_)
        if (!m->enabled() || !m->visible())
            return;
    action_->trigger();
}

} // namespace tk
