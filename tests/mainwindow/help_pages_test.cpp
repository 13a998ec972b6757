// The help pages as a user meets them: F1 and Help > Introduction open the first page, from which
// every page can be reached by its links; Help > Contents lists every page; every link leads to
// a page of the help; and every graph type, method and menu command that the window offers is
// explained in the words the window shows.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <map>
#include <string>

#include "files/batch_script.h"
#include "main_window_fixture.h"
#include "mainwindow/graph_type_codes.h"
#include "mainwindow/help_window.h"
#include "mainwindow/selection_lists.h"
#include "platform/core/text_file.h"
#include "platform/keys.h"
#include "simulation/ui/Form2.h"

namespace {

struct PageFile {
    QString html;
    QString title;
    QString text;  // as the reader sees it: entities decoded, tags gone
};

QString readAll(const QString& path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(in.readAll());
}

// Every page of the help folder by its file name, read independently of the help window.
std::map<QString, PageFile> pagesOnDisk()
{
    std::map<QString, PageFile> pages;
    const QDir dir(HelpWindow::folder());
    for (const QString& file : dir.entryList({"*.html"}, QDir::Files)) {
        PageFile p;
        p.html = readAll(dir.filePath(file));
        QTextDocument doc;
        doc.setHtml(p.html);
        p.title = doc.metaInformation(QTextDocument::DocumentTitle);
        p.text = doc.toPlainText();
        pages[file] = p;
    }
    return pages;
}

QStringList linksOf(const QString& html)
{
    QStringList links;
    static const QRegularExpression href(R"re(href\s*=\s*"([^"]*)")re", QRegularExpression::CaseInsensitiveOption);
    for (auto it = href.globalMatch(html); it.hasNext();)
        links << it.next().captured(1);
    return links;
}

// Whether `text` names `words` as they stand: not as a part of a longer name.
bool names(const QString& text, const QString& words)
{
    const QRegularExpression whole("(?<![\\w])" + QRegularExpression::escape(words) + "(?![\\w])");
    return whole.match(text).hasMatch();
}

bool hasAnchor(const QString& html, const QString& name)
{
    return html.contains("name=\"" + name + "\"") || html.contains("id=\"" + name + "\"");
}

class HelpPages : public StartedWindow {
protected:
    HelpWindow& openWithF1()
    {
        tk::KeyPreview::userKey(f.get(), Qt::Key_F1);
        auto* help = f->findChild<HelpWindow*>("HelpWindow");
        EXPECT_NE(help, nullptr);
        return *help;
    }

    // The file the browser shows.
    static QString shownFile(const HelpWindow& help) { return QFileInfo(help.browser()->source().toLocalFile()).fileName(); }

    // Follows the links from the page on view, as a click on each would, page after page; the
    // files reached.
    static QSet<QString> reachableFrom(HelpWindow& help, const std::map<QString, PageFile>& pages)
    {
        QSet<QString> reached{shownFile(help)};
        QStringList queue{shownFile(help)};
        while (!queue.isEmpty()) {
            const QString file = queue.takeFirst();
            const QUrl here = QUrl::fromLocalFile(QDir(HelpWindow::folder()).filePath(file));
            for (const QString& link : linksOf(pages.at(file).html)) {
                const QUrl target = here.resolved(QUrl(link));
                help.browser()->setSource(target);
                const QString name = shownFile(help);
                if (!pages.count(name)) {
                    ADD_FAILURE() << file.toStdString() << " links to " << link.toStdString()
                                  << ", which is no page of the help";
                    continue;
                }
                EXPECT_EQ(help.pageTitle(), pages.at(name).title) << file.toStdString() << " -> " << link.toStdString();
                if (!reached.contains(name)) {
                    reached.insert(name);
                    queue << name;
                }
            }
        }
        return reached;
    }
};

TEST_F(HelpPages, EveryLinkLeadsToAPageOfTheHelpWithItsTitle)
{
    const auto pages = pagesOnDisk();
    ASSERT_GE(pages.size(), 15u);
    QSet<QString> titles;
    for (const auto& [file, page] : pages) {
        EXPECT_FALSE(page.title.isEmpty()) << file.toStdString();
        EXPECT_FALSE(titles.contains(page.title)) << "two pages are titled " << page.title.toStdString();
        titles.insert(page.title);
        for (const QString& link : linksOf(page.html)) {
            // The help is read without a network: only pages of its own folder.
            const QUrl url(link);
            EXPECT_TRUE(url.scheme().isEmpty()) << file.toStdString() << ": " << link.toStdString();
            const QString target = url.path().isEmpty() ? file : url.path();
            ASSERT_TRUE(pages.count(target)) << file.toStdString() << " links to a missing page: " << link.toStdString();
            if (url.hasFragment()) {
                EXPECT_TRUE(hasAnchor(pages.at(target).html, url.fragment()))
                    << file.toStdString() << ": " << link.toStdString();
            }
        }
    }
}

TEST_F(HelpPages, F1ReachesEveryPageAndContentsListsEveryPage)
{
    const auto pages = pagesOnDisk();
    HelpWindow& help = openWithF1();
    ASSERT_TRUE(help.isVisible());
    EXPECT_EQ(shownFile(help), "index.html");
    EXPECT_EQ(help.pageTitle(), "Introduction");

    const QSet<QString> reached = reachableFrom(help, pages);
    for (const auto& [file, page] : pages)
        EXPECT_TRUE(reached.contains(file)) << file.toStdString() << " cannot be reached from the page F1 opens";

    f->mnuHelpContents.userClick();
    ASSERT_TRUE(help.finderShown());
    const QStringList topics = help.listedTopics();
    EXPECT_EQ(topics.size(), qsizetype(pages.size()));
    for (const auto& [file, page] : pages) {
        ASSERT_TRUE(topics.contains(page.title)) << page.title.toStdString();
        help.openTopic(page.title);
        EXPECT_EQ(shownFile(help), file);
    }
}

TEST_F(HelpPages, F1InTheSimulationWindowOpensTheFirstPage)
{
    Form2& sky = f->dialog<Form2>();
    sky.show();
    tk::KeyPreview::userKey(&sky, Qt::Key_F1);
    auto* help = f->findChild<HelpWindow*>("HelpWindow");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->pageTitle(), "Introduction");
    sky.hide();
}

// Each family of graphs and methods has its own page, reached from F1, which uses the
// captions of the window for what it explains.
TEST_F(HelpPages, EachFamilyHasItsPageInTheWindowsWords)
{
    const auto pages = pagesOnDisk();
    HelpWindow& help = openWithF1();
    const QSet<QString> reached = reachableFrom(help, pages);

    struct Family {
        const char* title;
        QStringList words;
    };
    const Family families[] = {
        {"White light and Lee diagrams",
         {"Number of wavelengths", "RGB", "Show components", "Brightness", "Lee diagram: radius",
          "Lee diagram: refractive index", "Normalised", "Absolute", f->mnuSpectrumLee.caption(),
          f->mnuBlackBody.caption(), f->mnuSpectrumFile.caption(), f->mnuSpectrumBand.caption()}},
        {"Maps and convergence maps",
         {"Map: angle v. radius", "Map: Q v. RI & size x", f->mnuMapNormalise.caption(), f->mnuMieGConv.caption(),
          f->mnuMieGConv2.caption()}},
        {"The sky simulation",
         {f->mnuWindowSimulation.caption(), "Focal length (mm)", "Rectilinear", "Stereographic", "Anti-solar point",
          "Quadrants", "Show simulation", "Restore picture", "Simulation from Lee diagram"}},
        {"Size distributions",
         {"Monodisperse", "Disperse", "Normal", "Log-normal", "Gamma", "Cumulus cloud", "Haze", "Multimodal",
          "Special", "Std Dev %", f->mnuSizeDist.caption().trimmed(), "holds the scale b"}},
        {"Ray optics", {"Descartes", "Young", "Young mod", "Young + Airy", "Surface wave", "Multiple ray paths"}},
        {"Approximations", {"Rayleigh", "Diffraction", "Diffraction new", "Airy", "Huygens", "Aperture", "van de Hulst"}},
        {"Gaussian beams",
         {f->mnuIllumination.caption(), f->mnuPlaneWave.caption(), f->mnuGaussian.caption(),
          f->mnuMultBeams.caption(), f->mnuTopHat.caption(), "Beam half-width w0", "Use Lock's definition of polarisation?"}},
        {"Coated and inhomogeneous spheres",
         {"Coated sphere", "Inhomogeneous sphere", "Variation of radius", "Debye?", "N, A, B", "No. of layers",
          "Luneburg sphere", "Refractive index equation"}},
        {"The scattering matrix and volume graphs",
         {"Scattering matrix", "Scattering matrix: wavelength", "S12/S11", "S34/S11", "Burgeroid", "Beard & Chuang",
          "Vol: Int v. xPart"}},
        {"Impulse response and time plots",
         {"Impulse response", "Pulse shape", "Pulse duration (fs)", "Cut-off (dB)", "Time plot", "Geometrical optics",
          "Qext/Qsca/Qabs impulse response", f->mnuFFT.caption()}},
        {"The Heiligenschein", {"Heiligenschein", "Type of reflection", "Specular reflection", "Semi-isotropic", "Zone A"}},
        {"Result files", {f->mnuSave.caption(), f->mnuRead.caption(), f->mnuOverplot.caption()}},
        {"Batch runs", {f->mnuBatchFile.caption(), ".min", ".mut", "run", "Step", "Stop"}},
        {"Saving numbers as text", {f->mnuSaveText.caption(), "S1 + S2"}},
    };
    std::map<QString, QString> fileOfTitle;
    for (const auto& [file, page] : pages)
        fileOfTitle[page.title] = file;
    for (const Family& family : families) {
        SCOPED_TRACE(family.title);
        ASSERT_TRUE(fileOfTitle.count(family.title));
        const QString file = fileOfTitle[family.title];
        EXPECT_TRUE(reached.contains(file));
        for (const QString& word : family.words)
            EXPECT_TRUE(names(pages.at(file).text, word)) << word.toStdString();
    }
}

// Nothing the lists offer is left unexplained: every graph type (also those of the expert mode
// and of result files) and every method appears on a page reached from F1.
TEST_F(HelpPages, EveryGraphTypeAndMethodIsNamedOnAPage)
{
    const auto pages = pagesOnDisk();
    HelpWindow& help = openWithF1();
    const QSet<QString> reached = reachableFrom(help, pages);
    QString allText;
    for (const QString& file : reached)
        allText += pages.at(file).text + "\n";

    for (const auto& row : selection::graphTypeRows())
        EXPECT_TRUE(names(allText, QString::fromUtf8(row.text.data(), qsizetype(row.text.size()))))
            << "graph type " << row.text;
    QStringList methods;
    for (const auto& m : lists::methods())
        methods << QString::fromStdString(m);
    methods << "Aperture" << "Huygens" << "Diffraction new" << "van de Hulst" << "Heiligenschein"
            << "Inhomogeneous sphere" << "Burgeroid";
    for (const QString& m : methods)
        EXPECT_TRUE(names(allText, m)) << "method " << m.toStdString();
}

// The example batch file of the help runs as written.
TEST_F(HelpPages, TheExampleBatchFileIsAValidScript)
{
    const auto pages = pagesOnDisk();
    const QString html = pages.at("batch-runs.html").html;
    const qsizetype from = html.indexOf("<pre>");
    const qsizetype to = html.indexOf("</pre>");
    ASSERT_TRUE(from >= 0 && to > from);
    QTextDocument doc;
    doc.setHtml(html.mid(from, to - from + 6));
    const std::string script = doc.toPlainText().trimmed().toStdString() + "\r\n";
    TextFileReader in = TextFileReader::fromBytes(script);
    const auto read = files::readBatchScript(in, files::BatchHeader::Required);
    ASSERT_TRUE(std::holds_alternative<files::BatchScript>(read))
        << files::batchRefusalText(std::get<files::BatchRefusal>(read), "the example");
    const auto& items = std::get<files::BatchScript>(read).items;
    int runs = 0;
    for (const auto& item : items)
        runs += item.keyword == files::BatchKeyword::Run;
    EXPECT_EQ(runs, 2);
}

} // namespace
