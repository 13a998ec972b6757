// The help pages as a user meets them: F1 and Help > Introduction open the first page, from which
// every page can be reached by its links; Help > Contents lists every page; every link leads to
// a page of the help; and every graph type, method and menu command that the window offers is
// explained in the words the window shows.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "colour/light_source_file.h"
#include "distributions/dis_file.h"
#include "files/batch_script.h"
#include "refractive/rix_file.h"
#include "settings/kind_traits.h"
#include "support/scratch.h"
#include "main_window_fixture.h"
#include "mainwindow/graph_type_codes.h"
#include "mainwindow/help_window.h"
#include "mainwindow/selection_lists.h"
#include "platform/core/text_file.h"
#include "platform/keys.h"
#include "simulation/ui/Form2.h"
#include "mainwindow/controls/advanced_menu.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/illumination_menu.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/illuminant_menu.h"
#include "mainwindow/controls/window_help_menus.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/gamma_menu.h"
#include "mainwindow/controls/mnuFFT.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/mnuHidden.h"
#include "mainwindow/controls/mnuMieGConv.h"
#include "mainwindow/controls/mnuMieGConv2.h"
#include "mainwindow/controls/mnuMultBeams.h"
#include "mainwindow/controls/mnuPlaneWave.h"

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

    mnuHelpContents(*f).userClick();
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
          "Lee diagram: refractive index", "Normalised", "Absolute", mnuSpectrumLee(*f).caption(),
          mnuBlackBody(*f).caption(), mnuSpectrumFile(*f).caption(), mnuSpectrumBand(*f).caption()}},
        {"Maps and convergence maps",
         {"Map: angle v. radius", "Map: Q v. RI & size x", mnuMapNormalise(*f).caption(), mnuMieGConv(*f).caption(),
          mnuMieGConv2(*f).caption()}},
        {"The sky simulation",
         {mnuWindowSimulation(*f).caption(), "Focal length (mm)", "Rectilinear", "Stereographic", "Anti-solar point",
          "Quadrants", "Show simulation", "Restore picture", "Simulation from Lee diagram"}},
        {"Size distributions",
         {"Monodisperse", "Disperse", "Normal", "Log-normal", "Gamma", "Cumulus cloud", "Haze", "Multimodal",
          "Special", "Std Dev %", mnuSizeDist(*f).caption().trimmed(), "holds the scale b"}},
        {"Ray optics", {"Descartes", "Young", "Young mod", "Young + Airy", "Surface wave", "Multiple ray paths"}},
        {"Approximations", {"Rayleigh", "Diffraction", "Diffraction new", "Airy", "Huygens", "Aperture", "van de Hulst"}},
        {"Gaussian beams",
         {mnuIllumination(*f).caption(), mnuPlaneWave(*f).caption(), mnuGaussian(*f).caption(),
          mnuMultBeams(*f).caption(), mnuTopHat(*f).caption(), "Beam half-width w0", "Use Lock's definition of polarisation?"}},
        {"Coated and inhomogeneous spheres",
         {"Coated sphere", "Inhomogeneous sphere", "Variation of radius", "Debye?", "N, A, B", "No. of layers",
          "Luneburg sphere", "Refractive index equation"}},
        {"The scattering matrix and volume graphs",
         {"Scattering matrix", "Scattering matrix: wavelength", "S12/S11", "S34/S11", "Burgeroid", "Beard & Chuang",
          "Vol: Int v. xPart"}},
        {"Impulse response and time plots",
         {"Impulse response", "Pulse shape", "Pulse duration (fs)", "Cut-off (dB)", "Time plot", "Geometrical optics",
          "Qext/Qsca/Qabs impulse response", mnuFFT(*f).caption()}},
        {"The Heiligenschein", {"Heiligenschein", "Type of reflection", "Specular reflection", "Semi-isotropic", "Zone A"}},
        {"Result files", {mnuSave(*f).caption(), mnuRead(*f).caption(), mnuOverplot(*f).caption()}},
        {"Batch runs", {mnuBatchFile(*f).caption(), ".min", ".mut", "run", "Step", "Stop"}},
        {"Saving numbers as text", {mnuSaveText(*f).caption(), "S1 + S2"}},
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

    for (const auto& row : kinds::graphRows())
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


// Each kind of file a user writes by hand has its page, reached from F1, with a worked example;
// the example stands as a file in the examples folder beside the help, the page shows that file
// as it is, and our own reader takes it.
TEST_F(HelpPages, EachHandWrittenFormatHasAPageAndAnExampleThatReads)
{
    const auto pages = pagesOnDisk();
    HelpWindow& help = openWithF1();
    const QSet<QString> reached = reachableFrom(help, pages);
    const QDir examples(QDir(HelpWindow::folder()).filePath("../examples"));
    struct Format {
        const char* page;
        const char* example;
        std::function<std::string(TextFileReader&)> refusal;  // empty when the reader takes the file
    };
    const Format formats[] = {
        {"batch-runs.html", "batch-example.min",
         [](TextFileReader& in) {
             const auto r = files::readBatchScript(in, files::BatchHeader::Required);
             const auto* refused = std::get_if<files::BatchRefusal>(&r);
             return refused ? files::batchRefusalText(*refused, "the example") : std::string();
         }},
        {"size-distribution-files.html", "size-distribution.dis",
         [](TextFileReader& in) {
             const auto r = distributions::readSizeDistribution(in, {});
             return r.fault == distributions::SizeDistFault::None && !r.sizeKindUnknown ? std::string() : r.reason;
         }},
        {"light-source-files.html", "light-source.spe",
         [](TextFileReader& in) {
             const auto r = colour::readSpectrumFile(in);
             const auto* refused = std::get_if<colour::SpectrumFileRefusal>(&r);
             return refused ? colour::spectrumFileMessage(*refused) : std::string();
         }},
        {"refractive-index-files.html", "refractive-index.rix",
         [](TextFileReader& in) {
             const auto r = refractive::read_rix(in);
             const auto* refused = std::get_if<refractive::RixError>(&r);
             return refused ? refractive::rix_error_message(*refused, "the example", false) : std::string();
         }},
    };
    ASSERT_TRUE(pages.count("file-formats.html"));
    EXPECT_TRUE(reached.contains("file-formats.html"));
    for (const Format& format : formats) {
        SCOPED_TRACE(format.page);
        ASSERT_TRUE(pages.count(format.page));
        EXPECT_TRUE(reached.contains(format.page));
        const PageFile& page = pages.at(format.page);
        EXPECT_TRUE(page.text.contains(QString("examples/") + format.example));
        EXPECT_TRUE(names(pages.at("file-formats.html").text, format.example));
        EXPECT_TRUE(linksOf(pages.at("file-formats.html").html).contains(format.page));

        const QString path = examples.filePath(format.example);
        ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        const QString file = readAll(path);
        // The page shows the file as it stands.
        const qsizetype from = page.html.indexOf("<pre>");
        const qsizetype to = page.html.indexOf("</pre>");
        ASSERT_TRUE(from >= 0 && to > from);
        QTextDocument doc;
        doc.setHtml(page.html.mid(from, to - from + 6));
        EXPECT_EQ(doc.toPlainText().trimmed(), QString(file).replace("\r\n", "\n").trimmed());

        TextFileReader in(path.toStdString());
        ASSERT_TRUE(in.ok());
        EXPECT_EQ(format.refusal(in), "");

        // As a user sees the page.
        help.browser()->setSource(QUrl::fromLocalFile(QDir(HelpWindow::folder()).filePath(format.page)));
        help.grab().save(picturePath(QString("help_") + format.page + ".png"));
    }
}

// The first page tells how to open the expert mode and the Special menu, and the keys it names
// do that.
TEST_F(HelpPages, TheFirstPageTellsTheKeysOfTheExpertModeAndTheSpecialMenu)
{
    const auto pages = pagesOnDisk();
    const PageFile& first = pages.at("index.html");
    EXPECT_TRUE(first.text.contains("E X P T"));
    EXPECT_TRUE(first.text.contains("Shift+K then Shift+W"));
    EXPECT_TRUE(linksOf(first.html).contains("expert-mode.html"));
    EXPECT_TRUE(pages.at("expert-mode.html").text.contains("Advanced > Special"));

    ASSERT_FALSE(mnuHidden(*f).visible());
    ASSERT_FALSE(mnuSpecial(*f).visible());
    for (Qt::Key key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
        tk::KeyPreview::userKey(f.get(), key);
    EXPECT_EQ(f->ExpertMode, 2);
    EXPECT_TRUE(mnuHidden(*f).visible());
    EXPECT_TRUE(cboType(*f).items().contains("Burgeroid"));
    tk::KeyPreview::userKey(f.get(), Qt::Key_K, Qt::ShiftModifier);
    tk::KeyPreview::userKey(f.get(), Qt::Key_W, Qt::ShiftModifier);
    EXPECT_TRUE(mnuSpecial(*f).visible());
    EXPECT_TRUE(mnuGamma(*f).visible());
}


// The topic finder as a user meets it: the topics by their titles in alphabetical order; the
// words typed into its box and Enter open the first topic listed, or the one picked in the list.
TEST_F(HelpPages, TheFinderListsTitlesInOrderAndEnterOpensTheTopic)
{
    const auto pages = pagesOnDisk();
    HelpWindow& help = openWithF1();
    mnuHelpContents(*f).userClick();
    ASSERT_TRUE(help.finderShown());
    QStringList titles;
    for (const auto& [file, page] : pages)
        titles << page.title;
    std::sort(titles.begin(), titles.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(help.listedTopics(), titles);

    auto press = [&](int key, const QString& text = QString()) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(help.findBox(), &down);
    };
    std::map<QString, QString> fileOfTitle;
    for (const auto& [file, page] : pages)
        fileOfTitle[page.title] = file;
    struct Road {
        const char* words;
        int picked;  // the row picked in the list before Enter, or -1 (the first row opens)
    };
    for (const Road road : {Road{"dew drop", -1}, Road{"Lee", -1}, Road{"Lee", 1}}) {
        SCOPED_TRACE(road.words);
        mnuHelpContents(*f).userClick();
        ASSERT_TRUE(help.finderShown());
        help.findBox()->setFocus();
        for (const QChar c : QString(road.words))
            press(0, QString(c));
        ASSERT_EQ(help.findBox()->text(), road.words);
        const QStringList listed = help.listedTopics();
        ASSERT_GT(listed.size(), std::max(road.picked, 0));
        if (road.picked >= 0) {
            auto* list = help.findChild<QListWidget*>();
            ASSERT_NE(list, nullptr);
            list->setCurrentRow(road.picked);
        }
        press(Qt::Key_Return);
        EXPECT_FALSE(help.finderShown());
        EXPECT_EQ(shownFile(help), fileOfTitle[listed[std::max(road.picked, 0)]]) << listed.join(", ").toStdString();
    }
}

// The pages that send the reader to the program's data folder say where it is on this machine,
// and the examples they name are there.
TEST_F(HelpPages, PagesSayWhereTheDataFolderIs)
{
    const auto pages = pagesOnDisk();
    HelpWindow& help = openWithF1();
    const QString folder = QDir::toNativeSeparators(tk::programFolder());
    int naming = 0;
    for (const auto& [file, page] : pages) {
        if (!page.text.contains("data folder"))
            continue;
        ++naming;
        help.browser()->setSource(QUrl::fromLocalFile(QDir(HelpWindow::folder()).filePath(file)));
        EXPECT_TRUE(help.browser()->toPlainText().contains(folder)) << file.toStdString();
        static const QRegularExpression example(R"(examples/[\w.-]+)");
        for (auto it = example.globalMatch(page.text); it.hasNext();) {
            const QString named = it.next().captured(0);
            EXPECT_TRUE(QFile::exists(QDir(tk::programFolder()).filePath(named))) << file.toStdString() << ": " << named.toStdString();
        }
    }
    EXPECT_GE(naming, 5);
    // Read outside the program, a page says it in words.
    EXPECT_TRUE(pages.at("file-formats.html").text.contains("the folder of the program file itself"));
}

// The page of result files lists the files Arcolux writes, each by a command a user can
// reach, and no file that no command writes.
TEST_F(HelpPages, ResultFilesNamesTheFilesUsersCanProduce)
{
    const PageFile page = pagesOnDisk().at("result-files.html");
    for (const char* written : {".mie", ".txt", ".mut", ".bmp", "Save results as", "Save numerical results as text file",
                                "Batch file"})
        EXPECT_TRUE(page.text.contains(written)) << written;
    EXPECT_FALSE(page.text.contains("volume file", Qt::CaseInsensitive));
}

} // namespace

// The quantities a scientist reads off the graphs are defined on one page, with its sources, and
// every page of a graph that shows them links to it: the efficiencies with Qback and Qradar
// 4 pi apart, the matrix with the sign of the polarisation, the phase function's normalisation
// and the index relative to the medium.
TEST_F(HelpPages, TheQuantitiesAreDefinedOnAPageEveryGraphOfThemLinksTo)
{
    const auto pages = pagesOnDisk();
    std::map<QString, QString> fileOfTitle;
    for (const auto& [file, page] : pages)
        fileOfTitle[page.title] = file;
    ASSERT_TRUE(fileOfTitle.count("Definitions of the quantities"));
    const QString definitions = fileOfTitle["Definitions of the quantities"];
    const QString& text = pages.at(definitions).text;
    for (const char* words : {"Qradar = 4\u03C0 Qback", "P = \u2212S12/S11", "(1/4\u03C0)\u222B p d\u03A9 = 1",
                              "relative index", "Ref Index (real)", "Bohren and Huffman", "van de Hulst",
                              "S34 = Im(S2 S1*)"})
        EXPECT_TRUE(names(text, QString::fromUtf8(words))) << words;
    for (const char* graphPage : {"graphs.html", "scattering-matrix.html", "maps.html", "layered-spheres.html",
                                  "text-export.html"}) {
        SCOPED_TRACE(graphPage);
        ASSERT_TRUE(pages.count(graphPage));
        EXPECT_TRUE(pages.at(graphPage).html.contains("href=\"" + definitions + "\""));
    }
    // The matrix's page gives the sign as it is: S12/S11 is the negative of the polarisation.
    EXPECT_TRUE(names(pages.at("scattering-matrix.html").text, "negative of the usual degree of linear polarisation"));
    EXPECT_FALSE(pages.at("scattering-matrix.html").text.contains("(with its sign)"));
}

namespace {

// A page that speaks of a quantity the definitions page defines sends the reader there: the
// efficiencies (and Qback and Qradar), the matrix elements, the degree of polarisation, the phase
// function and the index relative to the medium. F1 opens the first page, and from there each
// graph's page; so a graph's quantity is one link away from its definition wherever it is named.
TEST_F(HelpPages, EveryPageNamingADefinedQuantityLinksToItsDefinition)
{
    const auto pages = pagesOnDisk();
    QString definitions;
    for (const auto& [file, page] : pages)
        if (page.title == "Definitions of the quantities")
            definitions = file;
    ASSERT_FALSE(definitions.isEmpty());
    const QStringList quantities = {"Qext", "Qsca", "Qabs", "Qback", "Qradar", "S11", "S12", "S33", "S34",
                                    "phase function", "degree of polarisation", "degree of linear polarisation",
                                    "relative index", "relative to the medium"};
    int naming = 0;
    for (const auto& [file, page] : pages) {
        if (file == definitions)
            continue;
        QStringList named;
        for (const QString& q : quantities)
            if (names(page.text, q))
                named << q;
        if (named.isEmpty())
            continue;
        ++naming;
        EXPECT_TRUE(linksOf(page.html).contains(definitions))
            << file.toStdString() << " names " << named.join(", ").toStdString() << " and links not to "
            << definitions.toStdString();
    }
    // The graphs' pages, the methods', the impulse response's, white light's, the distributions'
    // and the exports' at least.
    EXPECT_GE(naming, 11);
}

} // namespace
