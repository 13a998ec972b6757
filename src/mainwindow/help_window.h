#pragma once
// Our help: its own pages (HTML files in the "help" folder beside the program)
// shown in a small window with two views: the contents page, and a topic finder that lists
// the pages whose title or text holds the words typed.
#include <QString>
#include <QStringList>
#include <QWidget>

#include "platform/environment.h"

class QKeyEvent;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class QTextBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* owner);

    // The contents page (tk::HelpCommand::Contents) or the topic finder (Finder).
    void open(tk::HelpCommand command);

    // The folder of the pages.
    static QString folder();

    // What is on view: the title of the page shown, or the topics the finder lists.
    QString pageTitle() const;
    QStringList listedTopics() const;
    bool finderShown() const;

    QLineEdit* findBox() const { return find_; }
    QTextBrowser* browser() const { return browser_; }

    // Shows the page of a topic listed by the finder.
    void openTopic(const QString& title);

protected:
    // Escape closes the window, from wherever the key is typed in it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Page {
        QString file;
        QString title;
        QString text; // plain text, for finding
    };
    void loadPages();
    void filter(const QString& words);
    void showPage(const QString& file);

    QList<Page> pages_;
    QStackedWidget* views_;
    QTextBrowser* browser_;
    QLineEdit* find_;
    QListWidget* topics_;
};

// Makes the help commands of the program open this window.
void installHelpWindow(QWidget* owner);
