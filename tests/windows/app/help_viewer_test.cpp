// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer's page choice, where it finds the help folder and its guard of that folder, its
// search, its tables of numbers, and the About window.
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextTable>
#include <QtTest>

#include <memory>

#include "app/about_window.h"
#include "app/help_viewer.h"
#include "app/splash_window.h"
#include "app/window_set.h"
#include "common/picture_label.h"
#include "common/window_lookup.h"
#include "linear/linear_windows.h"
#include "roots/roots_windows.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

// The program's windows and their instances live in one namespace.
using namespace nm;

namespace {

QString ShownFile() {
    return Form26->WebBrowser1->source().toLocalFile();
}

// Builds the absolute path the viewer should report for a page, by joining the page name to the
// folder that TForm26::HelpFolder() names, so it can be compared with ShownFile().
QString HelpFile(const QString& page) {
    return QDir(TForm26::HelpFolder()).filePath(page);
}

// Finds an action among the window's descendants by its object name, returning null when no action
// has that name.
QAction* ActionNamed(QWidget* window, const char* name) {
    return window->findChild<QAction*>(QString::fromLatin1(name));
}

// Ctrl+F, the text, Enter: as the student searches.
void Search(const QString& text) {
    // Activating the viewer and waiting until it is active makes sure the Ctrl+F key click below
    // reaches this window and not another top-level one.
    Form26->activateWindow();
    QApplication::setActiveWindow(Form26);
    QVERIFY(QTest::qWaitForWindowActive(Form26));
    QTest::keyClick(Form26, Qt::Key_F, Qt::ControlModifier);
    // Ctrl+F has to put focus in the find field, so that the insert below acts like typing into
    // it.
    QVERIFY(Widget<QLineEdit>(Form26, "FindEdit")->hasFocus());
    // The field is expected to select its old text when it takes focus, so insert replaces that
    // text; the tests still clear the field first, so nothing is left from an earlier search.
    Widget<QLineEdit>(Form26, "FindEdit")
        ->insert(text); // over the selected old text, as typing does
    QTest::keyClick(Widget<QLineEdit>(Form26, "FindEdit"), Qt::Key_Return);
}

// Tells whether a character can belong to a number as the help tables write it: a digit, the
// decimal comma, the exponent E, a hyphen or the Unicode minus sign U+2212.
bool PartOfNumber(QChar c) {
    return c.isDigit() || c == QLatin1Char(',') || c == QLatin1Char('E') || c == QLatin1Char('-') ||
           c == QChar(0x2212);
}

// Every place where the page, laid out that wide, ends a line inside a number of a table of
// numbers (a cell of a few words at most, not the explanations of a table of messages), as
// "before|after".
QStringList NumbersBrokenAcrossLines(const QTextDocument& shown, qreal width) {
    // Table blocks whose trimmed text is longer than 40 characters count as explanation cells and
    // are skipped, because wrapping inside prose is allowed.
    constexpr int kNumberCell = 40;
    // Works on a clone, so setting a test width never changes the layout of the page the viewer
    // shows.
    std::unique_ptr<QTextDocument> document(shown.clone());
    document->setTextWidth(width);
    // Asking for the size forces the whole clone to be laid out, so that every block's layout has
    // its lines before they are read.
    document->size(); // lays the whole page out
    QStringList broken;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QString text = block.text();
        // Only blocks inside a table are checked: QTextCursor(block).currentTable() is null for
        // ordinary paragraphs.
        if (!QTextCursor(block).currentTable() || text.trimmed().size() > kNumberCell)
            continue;
        // Only a line that has another line after it ends at a wrap point, so the last line of
        // each block is left out.
        for (int k = 0; k + 1 < layout->lineCount(); ++k) {
            const QTextLine line = layout->lineAt(k);
            // end is the index of the first character on the next line; the break falls between
            // text[end-1] and text[end].
            const int end = line.textStart() + line.textLength();
            // A break at the very start or end of the text has no character on one side to test.
            if (end <= 0 || end >= text.size())
                continue;
            const QChar before = text.at(end - 1);
            const QChar after = text.at(end);
            // For example, "0,123456" wrapped after five characters gives end 5, with before '3'
            // and after '4', and it is reported as "0,123|456". Up to ten characters are kept on
            // each side of the bar.
            if (PartOfNumber(before) && (after.isDigit() || after == QLatin1Char(',')))
                broken << text.mid(std::max(0, end - 10), 10) + QLatin1Char('|') +
                              text.mid(end, 10);
        }
    }
    return broken;
}

} // namespace

// Stands in for the desktop's web browser.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    // Each URL handed to Open, in the order it came.
    QList<QUrl> opened;
  public Q_SLOTS:
    // QDesktopServices calls this slot by the name given to setUrlHandler, in place of opening a
    // real browser.
    void Open(const QUrl& url) { opened << url; }
};

class HelpViewerTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The whole window set is built once. The main window is hidden, and the run stops early if
    // index.htm is not in the help folder, because every page test depends on it.
    void initTestCase() {
        EnsureWindowSet();
        Form1->hide();
        QVERIFY2(QFileInfo(HelpFile(QStringLiteral("index.htm"))).isFile(),
                 "the help folder must lie beside the test program");
    }

    // Hiding every top-level window before each test means that a later isVisible check proves
    // that call opened the window.
    void init() {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->hide();
    }

    void viewerIsAMaximisedToolWindowWithAHiddenPageField() {
        OpenHelpPage(QStringLiteral("index.htm"));
        QVERIFY(Form26->isVisible());
        QVERIFY(Form26->isMaximized());
        // The viewer is expected to be a Qt::Tool window, titled in Greek. The hidden Edit1 field
        // keeps the name of the page that was asked for.
        QCOMPARE(Form26->windowType(), Qt::Tool);
        QCOMPARE(Form26->windowTitle(), QStringLiteral("Βοήθεια"));
        QVERIFY(Widget<QLineEdit>(Form26, "Edit1")->isHidden());
        QCOMPARE(Widget<QLineEdit>(Form26, "Edit1")->text(), QStringLiteral("index.htm"));
        QCOMPARE(ShownFile(), HelpFile(QStringLiteral("index.htm")));
    }

    void aSecondRequestReplacesTheOpenPage() {
        OpenHelpPage(QStringLiteral("usage_of_bisect_method.htm"));
        QCOMPARE(ShownFile(), HelpFile(QStringLiteral("usage_of_bisect_method.htm")));
        // The second page must replace the first in the same viewer. Its text must contain
        // "Bolzano", which shows the new content was really loaded.
        OpenHelpPage(QStringLiteral("description_of_bisect_method.htm"));
        QVERIFY(Form26->isVisible());
        QCOMPARE(ShownFile(), HelpFile(QStringLiteral("description_of_bisect_method.htm")));
        QVERIFY(Form26->WebBrowser1->toPlainText().contains(QStringLiteral("Bolzano")));
    }

    void bisectionHelpKeysChooseTheirPages() {
        // The test is skipped when no Form3 top-level window exists.
        QWidget* bisection = TopLevelWindow("Form3");
        if (!bisection)
            QSKIP("the bisection window is not part of this build yet");
        bisection->show();
        // N11 opens the usage page and N10, bound to F1, opens the description page over it.
        ActionNamed(bisection, "N11")->trigger(); // usage, Ctrl+F1
        QCOMPARE(ShownFile(), HelpFile(QStringLiteral("usage_of_bisect_method.htm")));
        QCOMPARE(ActionNamed(bisection, "N10")->shortcut(), QKeySequence(Qt::Key_F1));
        ActionNamed(bisection, "N10")->trigger(); // description, F1, over the open usage page
        QCOMPARE(ShownFile(), HelpFile(QStringLiteral("description_of_bisect_method.htm")));
        QVERIFY(bisection->isVisible()); // the viewer opens on top of the method window
    }

    void aMissingPageShowsANoticeNamingIt() {
        // The recorder catches message boxes. A missing page must give its notice inside the
        // browser, naming the page in guillemets, and raise no box.
        MessageRecorder messages;
        OpenHelpPage(QStringLiteral("lu_factorization_missing.htm"));
        QVERIFY(Form26->isVisible());
        const QString shown = Form26->WebBrowser1->toPlainText();
        QVERIFY(shown.contains(QStringLiteral("«lu_factorization_missing.htm»")));
        QVERIFY(shown.contains(QStringLiteral("δεν βρέθηκε")));
        QVERIFY(messages.messages.isEmpty());
    }

    // A program in the build tree (or a copied folder) has HTML beside it; an installed one has
    // it in the data folder of its prefix. The prefix here is made up, as any prefix can be.
    void helpFolderBesideTheProgramComesBeforeTheInstalledOne_data() {
        // Each row says which of the two folders exists and which one HelpFolderFor should choose.
        QTest::addColumn<bool>("beside");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("build tree") << true << false << "beside";
        QTest::newRow("installed tree") << false << true << "installed";
        QTest::newRow("both: the one beside") << true << true << "beside";
        // When neither folder exists, the folder beside the program is returned, so the not-found
        // notice names that path.
        QTest::newRow("neither: the notice names the one beside") << false << false << "beside";
    }

    void helpFolderBesideTheProgramComesBeforeTheInstalledOne() {
        QFETCH(bool, beside);
        QFETCH(bool, installed);
        QFETCH(QString, chosen);
        // The temporary directory stands for the install prefix and is removed when the test ends.
        // NM_INSTALL_BINDIR and NM_INSTALL_HELPDIR are joined to it as relative paths.
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        const QString program = prefix.filePath(QStringLiteral(NM_INSTALL_BINDIR));
        const QString besideFolder = QDir(program).filePath(QStringLiteral("HTML"));
        const QString installedFolder = prefix.filePath(QStringLiteral(NM_INSTALL_HELPDIR));
        QVERIFY(QDir().mkpath(program));
        if (beside)
            QVERIFY(QDir().mkpath(besideFolder));
        if (installed)
            QVERIFY(QDir().mkpath(installedFolder));
        // Both sides are cleaned, so separators or trailing slashes cannot make equal paths
        // compare different.
        QCOMPARE(
            QDir::cleanPath(TForm26::HelpFolderFor(program)),
            QDir::cleanPath(chosen == QLatin1String("beside") ? besideFolder : installedFolder));
    }

    void pageNamesNeverLeaveTheHelpFolder_data() {
        QTest::addColumn<QString>("page");
        // Covers parent steps, absolute paths, back slashes and drive letters, and also empty and
        // blank names, each of which PageFile must reject.
        QTest::newRow("parent folder") << "../CMakeCache.txt";
        QTest::newRow("parent inside a path") << "sub/../../CMakeCache.txt";
        QTest::newRow("absolute") << "/etc/hosts";
        QTest::newRow("back slashes") << "..\\CMakeCache.txt";
        QTest::newRow("drive letter") << "C:/Windows/win.ini";
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
    }

    void pageNamesNeverLeaveTheHelpFolder() {
        QFETCH(QString, page);
        // An empty result from PageFile means rejected. The viewer then shows its not-available
        // notice in place of the page.
        QCOMPARE(TForm26::PageFile(TForm26::HelpFolder(), page), QString());
        // A real page is opened first, so the check shows that the rejected name replaced it with
        // the notice.
        OpenHelpPage(QStringLiteral("index.htm"));
        OpenHelpPage(page);
        QVERIFY(Form26->isVisible());
        QVERIFY(Form26->WebBrowser1->toPlainText().contains(QStringLiteral("δεν είναι διαθέσιμη")));
        // "CMAKE" would appear only if the text of CMakeCache.txt had been loaded.
        QVERIFY(!Form26->WebBrowser1->toPlainText().contains(QStringLiteral("CMAKE")));
    }

    void pageFileKeepsPlainNamesAndSubfolders_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("file");
        // /h/HTML is never created, so PageFile is expected to build the path from the name alone,
        // dropping "./" and keeping subfolders.
        QTest::newRow("plain") << "index.htm"
                               << "/h/HTML/index.htm";
        QTest::newRow("subfolder") << "img/a.htm"
                                   << "/h/HTML/img/a.htm";
        QTest::newRow("current folder") << "./index.htm"
                                        << "/h/HTML/index.htm";
    }

    void pageFileKeepsPlainNamesAndSubfolders() {
        QFETCH(QString, page);
        QFETCH(QString, file);
        QCOMPARE(TForm26::PageFile(QStringLiteral("/h/HTML"), page), file);
    }

    void linksStayInsideTheFolderOrGoToTheDesktop() {
        UrlCatcher catcher;
        // https links go to the catcher and not to the desktop. The handler is removed at the end,
        // so it does not outlive this test.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Open");
        OpenHelpPage(QStringLiteral("index.htm"));

        // A relative link opens the page of that name in the help folder.
        Q_EMIT Form26->WebBrowser1->anchorClicked(
            QUrl(QStringLiteral("usage_of_jacobi_method.htm")));
        QCOMPARE(ShownFile(), HelpFile(QStringLiteral("usage_of_jacobi_method.htm")));

        // A local file outside the folder and a relative path through ".." are both ignored, and
        // the Jacobi page stays shown.
        Q_EMIT Form26->WebBrowser1->anchorClicked(
            QUrl::fromLocalFile(QStringLiteral("/etc/hosts")));
        QCOMPARE(ShownFile(), HelpFile(QStringLiteral("usage_of_jacobi_method.htm")));
        Q_EMIT Form26->WebBrowser1->anchorClicked(QUrl(QStringLiteral("../CMakeCache.txt")));
        QCOMPARE(ShownFile(), HelpFile(QStringLiteral("usage_of_jacobi_method.htm")));

        const QUrl web(QStringLiteral("https://example.org/numerical"));
        // A web link goes exactly once to the desktop handler, and the shown page does not change.
        Q_EMIT Form26->WebBrowser1->anchorClicked(web);
        QCOMPARE(catcher.opened, QList<QUrl>{web});
        QCOMPARE(ShownFile(), HelpFile(QStringLiteral("usage_of_jacobi_method.htm")));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    void resourcesComeOnlyFromTheHelpFolder() {
        OpenHelpPage(QStringLiteral("index.htm"));
        HelpBrowser* browser = Form26->WebBrowser1;
        // The stylesheet from the help folder loads. Resources from outside the folder return an
        // invalid QVariant, whatever their resource type.
        QVERIFY(
            browser
                ->loadResource(QTextDocument::StyleSheetResource, QUrl(QStringLiteral("help.css")))
                .isValid());
        QVERIFY(!browser
                     ->loadResource(QTextDocument::HtmlResource,
                                    QUrl::fromLocalFile(QStringLiteral("/etc/hosts")))
                     .isValid());
        QVERIFY(!browser
                     ->loadResource(QTextDocument::ImageResource,
                                    QUrl(QStringLiteral("../CMakeCache.txt")))
                     .isValid());
    }

    void closingTheViewerOnlyHidesIt() {
        // The recorder counts requests to end the program. Closing the viewer must give a count of
        // zero and only hide the window, so the next request shows it again.
        TerminateRecorder terminate;
        OpenHelpPage(QStringLiteral("index.htm"));
        QVERIFY(Form26->close());
        QVERIFY(Form26->isHidden());
        QCOMPARE(terminate.count, 0);
        OpenHelpPage(QStringLiteral("usage_of_secant_method.htm"));
        QVERIFY(Form26->isVisible());
        QCOMPARE(ShownFile(), HelpFile(QStringLiteral("usage_of_secant_method.htm")));
    }

    // ---- Search ------------------------------------------------------------------------

    // Enter finds the text in the open page whatever its capitals and accents, and goes round
    // to the first occurrence after the last.
    void searchFindsTextInTheOpenPage_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("status");
        // In each row, the selection is the text as the page writes it. The status gives the count
        // of matches, or the not-found text when there are none.
        QTest::newRow("as written") << "Bolzano"
                                    << "Bolzano"
                                    << "1 εμφάνιση στη σελίδα";
        // Capitals without accents and doubled blanks still match the accented lowercase phrase in
        // the page.
        QTest::newRow("capitals without accents, blanks doubled") << "ΘΕΩΡΗΜΑ  ΤΟΥ"
                                                                  << "θεώρημα του"
                                                                  << "1 εμφάνιση στη σελίδα";
        QTest::newRow("absent") << "τετραγωνική καμπύλη"
                                << ""
                                << "Δεν βρέθηκε στη σελίδα";
    }

    void searchFindsTextInTheOpenPage() {
        QFETCH(QString, typed);
        QFETCH(QString, selected);
        QFETCH(QString, status);
        OpenHelpPage(QStringLiteral("description_of_bisect_method.htm"));
        // The field is cleared, so this search does not add to text left from an earlier row.
        Widget<QLineEdit>(Form26, "FindEdit")->clear();
        Search(typed);
        QCOMPARE(Form26->WebBrowser1->textCursor().selectedText(), selected);
        QCOMPARE(Widget<QLabel>(Form26, "FindStatus")->text(), status);
        // The page has one match, so a second Enter wraps around to the same selection.
        QTest::keyClick(Widget<QLineEdit>(Form26, "FindEdit"),
                        Qt::Key_Return); // round to the same one
        QCOMPARE(Form26->WebBrowser1->textCursor().selectedText(), selected);
        QCOMPARE(ShownFile(), HelpFile(QStringLiteral("description_of_bisect_method.htm")));
    }

    // From the contents, Enter lists every page holding the text; a page opened from the list
    // shows the text selected.
    void searchOverAllPagesFromTheContents() {
        OpenHelpPage(QStringLiteral("index.htm"));
        Widget<QLineEdit>(Form26, "FindEdit")->clear();
        Search(QStringLiteral("cholesky"));
        // SearchPages, called directly with the same pattern, gives the expected hits. The
        // contents page must show the searched word and the title of every hit.
        const QList<HelpSearchHit> hits = TForm26::SearchPages(
            TForm26::HelpFolder(), TForm26::SearchPattern(QStringLiteral("cholesky")));
        QVERIFY(hits.size() >= 2);
        const QString shown = Form26->WebBrowser1->toPlainText();
        QVERIFY(shown.contains(QStringLiteral("«cholesky»")));
        QStringList pages;
        for (const HelpSearchHit& hit : hits) {
            QVERIFY(shown.contains(hit.title));
            pages << hit.page;
        }
        QVERIFY(pages.contains(QStringLiteral("description_of_cholesky_lu_factorization.htm")));
        QVERIFY(pages.contains(QStringLiteral("usage_of_cholesky_lu_factorization.htm")));
        QVERIFY(!pages.contains(QStringLiteral("description_of_bisect_method.htm")));

        // Opening the first hit through a link must select the word. The comparison is lowercased
        // because the page may write the word with capitals.
        Q_EMIT Form26->WebBrowser1->anchorClicked(QUrl::fromLocalFile(HelpFile(hits.first().page)));
        QCOMPARE(ShownFile(), HelpFile(hits.first().page));
        QCOMPARE(Form26->WebBrowser1->textCursor().selectedText().toLower(),
                 QStringLiteral("cholesky"));
    }

    // However narrow the window, a number in a table stays on one line.
    void tablesNeverBreakANumber_data() {
        QTest::addColumn<int>("width");
        // A narrow width and the designed width of 1232 pixels are both checked.
        QTest::newRow("900 pixels") << 900;
        QTest::newRow("designed width") << 1232;
    }

    void tablesNeverBreakANumber() {
        QFETCH(int, width);
        const QStringList pages =
            QDir(TForm26::HelpFolder()).entryList({QStringLiteral("*.htm")}, QDir::Files);
        // At least 47 pages are required, so an empty or wrong help folder fails here and does not
        // pass with nothing to check.
        QVERIFY(pages.size() >= 47);
        for (const QString& page : pages) {
            OpenHelpPage(page);
            const QStringList broken =
                NumbersBrokenAcrossLines(*Form26->WebBrowser1->document(), width);
            // The failure message names the page and each broken place as "before|after".
            QVERIFY2(broken.isEmpty(),
                     qPrintable(page + QLatin1String(": ") + broken.join(QLatin1String("; "))));
        }
    }

    // ---- About ---------------------------------------------------------------------------

    void aboutWindowShowsItsCreditsAndHidesOnOk() {
        ShowAboutWindow();
        QVERIFY(Form27->isVisible());
        // The About window is expected at 609 by 385 pixels, without a frame, with its picture
        // filling it. Each label must be white italic 16-pixel text that fits inside that width.
        QCOMPARE(Form27->size(), QSize(609, 385));
        QVERIFY(Form27->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(Widget<nm::PictureLabel>(Form27, "Image1")->geometry(), QRect(0, 0, 609, 385));
        for (QLabel* label : Form27->Labels) {
            QVERIFY(label->font().italic());
            QCOMPARE(label->font().pixelSize(), 16);
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
            QVERIFY(!label->text().isEmpty());
            QVERIFY(label->x() + label->sizeHint().width() <= 609);
        }
        QCOMPARE(Widget<QPushButton>(Form27, "Button1")->text(), QStringLiteral("Εντάξει"));
        QVERIFY(Widget<QPushButton>(Form27, "Button1")->font().bold());
        QCOMPARE(Widget<QPushButton>(Form27, "Button1")->cursor().shape(), Qt::PointingHandCursor);
        // Clicking OK has to hide the window.
        Widget<QPushButton>(Form27, "Button1")->click();
        QVERIFY(Form27->isHidden());
    }

    void aboutCommandOpensOverTheMethodWindow() {
        QWidget* bisection = TopLevelWindow("Form3");
        if (!bisection)
            QSKIP("the bisection window is not part of this build yet");
        bisection->show();
        // N5 opens About over the bisection window, and the bisection window must stay visible
        // after OK.
        ActionNamed(bisection, "N5")->trigger();
        QVERIFY(Form27->isVisible());
        QVERIFY(bisection->isVisible());
        Widget<QPushButton>(Form27, "Button1")->click();
        QVERIFY(bisection->isVisible());
    }
};

NM_WINDOW_TEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
