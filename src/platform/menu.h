#pragma once
#include <functional>
#include <vector>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace tk {

// Marks the Qt actions that are menu items of the program.
inline constexpr const char* kMenuItemProperty = "tkMenuItem";

// A menu item of the menu bar or of another item's submenu. The tick (checked), caption,
// Enabled and Visible run nothing when written, and a click does not tick the item by
// itself: the Click handler sets the tick when it wants one. visible() is the item's own
// flag (an item of a hidden menu keeps visible() == true). A caption of "-" makes a
// separator line. An item with a submenu runs its Click handler each time its submenu opens,
// before the items are shown, so the handler can prepare them.
class MenuItem {
public:
    MenuItem(QMenuBar* bar, const QString& caption);
    MenuItem(MenuItem& parent, const QString& caption);
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;
    ~MenuItem();

    QString caption() const;
    void setCaption(const QString& caption);

    bool checked() const { return checked_; }
    // Ticking an item of a one-of menu unticks the others first (see oneOf).
    void setChecked(bool v);

    // Makes `items` a menu of one-of items: ticking one unticks the others before it is ticked,
    // whoever writes the tick (a handler, the layout, a settings value), so that the menu never
    // stands with two ticks and a reader of the first tick reads the one. Unticking the ticked
    // item leaves none (a menu may stand with nothing chosen). An item belongs to one such menu.
    static void oneOf(const std::vector<MenuItem*>& items);

    bool enabled() const;
    void setEnabled(bool v);

    bool visible() const;
    void setVisible(bool v);

    void setShortcut(const QString& keys);

    std::function<void()> onClick;

    // Runs `watcher` whenever the tick or the item's own visibility changes (a settings value
    // bound to the item follows it so).
    void watch(std::function<void()> watcher) { watchers_.push_back(std::move(watcher)); }

    // Runs the Click handler as code would.
    void click();
    // Clicks the item as a user would: only when it, and every menu above it, is enabled
    // and visible.
    void userClick();

    QAction* action() const { return action_; }
    QMenu* submenu();

private:
    void setUp();
    void runClickOnOpen();
    QPointer<QAction> action_;
    QPointer<QMenu> menu_;
    MenuItem* parent_ = nullptr;
    bool checked_ = false;
    bool enabled_ = true;
    std::vector<std::function<void()>> watchers_;
    // The other items of its one-of menu.
    std::vector<MenuItem*> oneOf_;
};

// The menu item an action belongs to (null for other actions).
MenuItem* menuItemOf(const QAction* action);

} // namespace tk
