// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer: one page of the help folder at a time.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QShortcut;

namespace nm {

// A browser that loads nothing from outside the help folder: pages, pictures and style sheets
// all come from there, links elsewhere are handed to the desktop.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
  public:
    explicit HelpBrowser(QWidget* parent = nullptr);
    void SetFolder(const QString& folder) { folder_ = folder; }
    QVariant loadResource(int type, const QUrl& name) override;

    // Table cells short enough to hold a number are kept on one line: a narrow window would
    // otherwise break 0,499999999999999 after its comma or in the middle of its digits.
    static QString KeepNumbersWhole(const QString& html);

  private:
    QString folder_;
};

// One page that a search over all pages found.
struct HelpSearchHit {
    QString page;    // file name within the help folder
    QString title;   // the page's title
    int count = 0;   // how often the text occurs
    QString excerpt; // plain text around the first occurrence
};

class TForm26 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm26(QWidget* parent = nullptr);

    HelpBrowser* WebBrowser1;
    QLineEdit* Edit1; // hidden: the page the next show navigates to

    // The search bar above the page: Ctrl+F puts the cursor in FindEdit; Enter looks in the
    // open page, or over all pages when the contents page is open.
    QLineEdit* FindEdit;
    QPushButton* FindPrevious;
    QPushButton* FindNext;
    QPushButton* FindAll;
    QLabel* FindStatus;
    QShortcut* FindShortcut;

    void FormShow();

    // Moves the selection to the next (or previous) occurrence of the search text in the open
    // page, going round at its end; false when the page does not hold it.
    bool FindInPage(bool backward = false);
    // Shows the list of pages holding the search text, each a link to its page.
    void FindInAllPages();

    // The search text as a pattern that ignores case, accents and the final sigma, and takes
    // any run of blanks for one: "μεθοδος" finds "Μέθοδος".
    static QRegularExpression SearchPattern(const QString& text);
    // The pages of the folder holding the pattern, most occurrences first.
    static QList<HelpSearchHit> SearchPages(const QString& folder,
                                            const QRegularExpression& pattern);

    // The folder the pages come from, for this program (HelpFolderFor its own folder).
    static QString HelpFolder();
    // "HTML" beside a program in the given folder when it is there, as in the build tree or a
    // copied program folder; otherwise the data folder an install put it in, found from the
    // program's folder by the relative path the build computed, so an installed tree works
    // wherever its prefix lies. With neither there, the folder beside the program.
    static QString HelpFolderFor(const QString& programFolder);
    // The file a page name stands for, or an empty text when the name would leave the folder
    // (absolute names, drive letters, "..", back slashes).
    static QString PageFile(const QString& folder, const QString& page);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void ShowNotice(const QString& heading, const QString& text);
    void FollowLink(const QUrl& link);
    void FindEntered();
    void UpdateFindHint();
    bool ContentsShown() const;

    bool resultsShown_ = false; // the page on show is the list of a search over all pages
};

// Hides the viewer, writes the page name into its hidden field and shows it again, so that
// the viewer navigates anew even when it is already open.
void OpenHelpPage(const QString& page);

} // namespace nm
