/*
 * Builds the help window and connects it to the program's help commands. The constructor makes the
 * two views and then reads the help pages once into a list of file, title and plain text. The
 * finder filters that list, and a picked title leads back to its file, which the browser then
 * loads from disk. The handler set at the end makes the window at the first command and uses the
 * same one again after that.
 */
#include "mainwindow/help_window.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The pages' browser: a page names the program's folder where it stands on this machine, in
// place of the words of its span "program-folder" (the file itself says it in words).
class PageBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    // The base class fetches the resource; only valid HTML is changed here, so pictures and style
    // sheets pass through as they came.
    QVariant loadResource(int type, const QUrl& name) override
    {
        QVariant page = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource || !page.isValid())
            return page;
        // A page read from a file arrives as raw bytes, which are decoded as UTF-8, as loadPages()
        // does.
        QString html = page.typeId() == QMetaType::QByteArray ? QString::fromUtf8(page.toByteArray()) : page.toString();
        // The words are matched up to the next "<", so a span with another tag inside it is left
        // as it stands.
        static const QRegularExpression folderSpan(R"re((<span class="program-folder">)[^<]*(</span>))re");
        // Escaped, so that an "&" or "<" in a folder's name shows as text and does not become
        // markup.
        const QString folder = QDir::toNativeSeparators(tk::programFolder()).toHtmlEscaped();
        html.replace(folderSpan, "\\1" + QString(folder).replace("\\", "\\\\") + "\\2");
        return html;
    }
};

} // namespace

// Qt::Window makes this a window of its own although it has a parent; the parent still owns and
// deletes it.
HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window)
{
    // installHelpWindow() finds the window by this name: with another name here, each help command
    // would make a new one.
    setObjectName("HelpWindow");
    setWindowTitle("Arcolux Help");
    resize(tk::twipsToPixels(9000), tk::twipsToPixels(9000));

    auto* bar = new QHBoxLayout;
    auto* contents = new QPushButton("Contents", this);
    auto* findTopic = new QPushButton("Find topic", this);
    bar->addWidget(contents);
    bar->addWidget(findTopic);
    bar->addStretch();

    views_ = new QStackedWidget(this);
    browser_ = new PageBrowser(views_);
    browser_->setSearchPaths({folder()});
    browser_->setOpenLinks(true);
    auto* finder = new QWidget(views_);
    auto* finderLayout = new QVBoxLayout(finder);
    finderLayout->addWidget(new QLabel("Type the words to look for:", finder));
    find_ = new QLineEdit(finder);
    topics_ = new QListWidget(finder);
    finderLayout->addWidget(find_);
    finderLayout->addWidget(topics_);
    // The order sets the indices: the browser is 0 and the finder 1, the number that open() and
    // finderShown() use.
    views_->addWidget(browser_);
    views_->addWidget(finder);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(views_);

    connect(contents, &QPushButton::clicked, this, [this] { open(tk::HelpCommand::Contents); });
    connect(findTopic, &QPushButton::clicked, this, [this] { open(tk::HelpCommand::Finder); });
    connect(find_, &QLineEdit::textChanged, this, [this](const QString& words) { filter(words); });
    // Enter in the search box opens the topic picked in the list, or else the first one listed.
    connect(find_, &QLineEdit::returnPressed, this, [this] {
        QListWidgetItem* item = topics_->currentItem();
        if (!item || item->isHidden())
            item = topics_->item(0);
        // An empty list has no first item, so Enter does nothing then.
        if (item)
            openTopic(item->text());
    });
    connect(topics_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { openTopic(item->text()); });
    // Comes last, because it ends by filling topics_, which must exist by then.
    loadPages();
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Closing only hides the window, so the next help command shows it again without reading
        // the pages anew.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QString HelpWindow::folder() { return tk::programFolder() + "/help"; }

void HelpWindow::loadPages()
{
    const QDir dir(folder());
    // Read in order of file name; the stable sort below keeps that order among equal titles.
    for (const QString& file : dir.entryList({"*.html"}, QDir::Files, QDir::Name)) {
        QFile in(dir.filePath(file));
        if (!in.open(QIODevice::ReadOnly))
            continue;
        const QString html = QString::fromUtf8(in.readAll());
        QTextDocument doc;
        // The document is used only as a parser, to get the title and the text without tags.
        doc.setHtml(html);
        QString title = doc.metaInformation(QTextDocument::DocumentTitle);
        if (title.isEmpty())
            title = file;
        pages_.push_back({file, title, doc.toPlainText()});
    }
    // The finder lists the topics by title, in alphabetical order.
    std::stable_sort(pages_.begin(), pages_.end(), [](const Page& a, const Page& b) {
        return QString::localeAwareCompare(a.title.toLower(), b.title.toLower()) < 0;
    });
    filter(QString());
}

// Each word must occur in the title or the text, in either case and also inside a longer word:
// "bow rain" finds "Rainbow". With no words nothing is ruled out, and all the pages are listed.
void HelpWindow::filter(const QString& words)
{
    topics_->clear();
    const QStringList wanted = words.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    for (const Page& p : pages_) {
        bool all = true;
        for (const QString& w : wanted)
            all = all && (p.title.contains(w, Qt::CaseInsensitive) || p.text.contains(w, Qt::CaseInsensitive));
        if (all)
            topics_->addItem(p.title);
    }
}

void HelpWindow::showPage(const QString& file)
{
    if (QFile::exists(QDir(folder()).filePath(file)))
        browser_->setSource(QUrl::fromLocalFile(QDir(folder()).filePath(file)));
    else
        browser_->setHtml("<p>The help pages were not found in " + folder().toHtmlEscaped() + ".</p>");
    views_->setCurrentWidget(browser_);
}

void HelpWindow::open(tk::HelpCommand command)
{
    if (command == tk::HelpCommand::Finder) {
        // Clearing a box that held words fires textChanged, which lists all the topics again.
        find_->clear();
        views_->setCurrentIndex(1);
    } else {
        showPage("index.html");
    }
    // show() brings back a closed window, raise() one that lies behind others.
    show();
    raise();
}

// A title that no page has leaves the view as it is.
void HelpWindow::openTopic(const QString& title)
{
    for (const Page& p : pages_)
        if (p.title == title) {
            showPage(p.file);
            return;
        }
}

QString HelpWindow::pageTitle() const { return browser_->documentTitle(); }

QStringList HelpWindow::listedTopics() const
{
    QStringList l;
    for (int i = 0; i < topics_->count(); ++i)
        l << topics_->item(i)->text();
    return l;
}

bool HelpWindow::finderShown() const { return views_->currentIndex() == 1; }

void installHelpWindow(QWidget* owner)
{
    // The handler can outlive the owner; the guard then turns null and the command is ignored.
    QPointer<QWidget> guard(owner);
    tk::setHelpHandler([guard](QWidget*, tk::HelpCommand command) {
        if (!guard)
            return;
        auto* window = guard->findChild<HelpWindow*>("HelpWindow", Qt::FindDirectChildrenOnly);
        if (!window)
            window = new HelpWindow(guard);
        window->open(command);
    });
}
