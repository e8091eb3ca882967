// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer: one page of the help folder at a time.
#include "app/help_viewer.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

#include "app/window_set.h"
#include "common/handler_guard.h"
#include "common/method_window.h"

namespace nm {

namespace {

// Compares cleaned paths as text. The slash appended to the root means "/help2/a.htm" is not
// inside "/help", and the folder itself is not inside itself. cleanPath folds ".." first, so
// "/help/../x.htm" is tested as "/x.htm" and rejected. Case and separators must match exactly.
bool InsideFolder(const QString& folder, const QString& file) {
    const QString root = QDir::cleanPath(folder) + QLatin1Char('/');
    return QDir::cleanPath(file).startsWith(root);
}

// The scheme is lowered first, so "HTTPS:" counts too. Only these three schemes are handed to the
// desktop by FollowLink.
bool IsWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("mailto");
}

// ContentsShown compares only the file name of the source with this, so an index.htm in any folder
// counts as the contents page.
const QString kContentsPage = QStringLiteral("index.htm");

// The letters a search treats as one: a Greek vowel with or without its accent or diaeresis,
// and the two forms of sigma.
QString LetterClass(QChar c) {
    // Each string is one class. A letter found in a class becomes the whole class in brackets, so
    // 'ά' and 'α' both give "[αά]". The search's case-insensitive option then takes in the
    // capitals as well.
    static const QStringList classes = {
        QStringLiteral("αά"), QStringLiteral("εέ"),   QStringLiteral("ηή"), QStringLiteral("ιίϊΐ"),
        QStringLiteral("οό"), QStringLiteral("υύϋΰ"), QStringLiteral("ωώ"), QStringLiteral("σς")};
    // Lowering first lets a capital such as 'Ά' find its class through 'ά'.
    const QChar lower = c.toLower();
    for (const QString& letters : classes)
        if (letters.contains(lower))
            return QLatin1Char('[') + letters + QLatin1Char(']');
    // Any other character is escaped, so a '.' or '(' in the search text matches only itself.
    return QRegularExpression::escape(QString(c));
}

// The non-greedy capture takes the first title, which may span lines. Its text is trimmed but
// entities are not decoded. SearchPages passes the file name as the fallback for pages without a
// title.
QString PageTitle(const QString& html, const QString& fallback) {
    static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::DotMatchesEverythingOption |
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = title.match(html);
    return match.hasMatch() ? match.captured(1).trimmed() : fallback;
}

// The text a page shows, from its HTML alone: a document built from it would load the page's
// pictures and style sheet, from wherever the program was started.
QString PlainTextOf(const QString& html) {
    // The match is greedy, from the first "<head>" to the last "</head>", so title and style text
    // are never searched. A head tag that carries attributes is not matched.
    static const QRegularExpression head(QStringLiteral("<head>.*</head>"),
                                         QRegularExpression::DotMatchesEverythingOption |
                                             QRegularExpression::CaseInsensitiveOption);
    // Block tags part words; inline ones (<i>, <sub>, <b>) sit inside them.
    static const QRegularExpression block(
        QStringLiteral("</?(p|br|li|td|tr|th|h[1-6]|table|div|ol|ul)\\b[^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    // It runs after block tags have become spaces, so inline tags vanish without a gap:
    // "x<sub>2</sub>" reads "x2".
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression number(QStringLiteral("&#(x?)([0-9a-fA-F]+);"));
    QString text = html;
    // The order matters. Replacing block tags with a space before stripping all tags keeps the
    // words of neighbouring cells, such as "a</td><td>b", apart.
    text.remove(head).replace(block, QStringLiteral(" ")).remove(tag);
    // "&amp;" is decoded last (below), so "&amp;lt;" ends as the text "&lt;" rather than as "<".
    text.replace(QLatin1String("&nbsp;"), QLatin1String(" "))
        .replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""));
    QString decoded;
    qsizetype done = 0;
    // The decoded text is rebuilt from the pieces between numeric references. An empty group 1
    // means decimal. For example, "&#945;" gives 945 and "&#x3b1;" gives 0x3B1, which is also 945,
    // so both become α.
    for (QRegularExpressionMatchIterator it = number.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        decoded += QStringView(text).mid(done, m.capturedStart() - done);
        decoded += QChar(m.captured(2).toUInt(nullptr, m.captured(1).isEmpty() ? 10 : 16));
        done = m.capturedEnd();
    }
    decoded += QStringView(text).mid(done);
    decoded.replace(QLatin1String("&amp;"), QLatin1String("&"));
    // Runs of blanks left by replaced tags become single spaces. Excerpts stay tidy, and the "\s+"
    // of a search pattern meets one space.
    return decoded.simplified();
}

} // namespace

// With openLinks off, a click only emits anchorClicked, and the form's FollowLink decides where to
// go.
HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    // Links are followed by the viewer itself, which keeps them inside the help folder.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

// Relative names are resolved against the current page. Anything that is not a local file inside
// folder_ loads as an empty QVariant, and so does everything until SetFolder has been called. Only
// HTML resources are rewritten. Pictures and style sheets pass through as loaded, and byte data is
// read as UTF-8.
QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    QUrl url = name;
    if (url.isRelative())
        url = source().resolved(name);
    if (!url.isLocalFile() || folder_.isEmpty() || !InsideFolder(folder_, url.toLocalFile()))
        return {};
    const QVariant loaded = QTextBrowser::loadResource(type, url);
    if (type != QTextDocument::HtmlResource || !loaded.isValid())
        return loaded;
    const QString html = loaded.typeId() == QMetaType::QString
                             ? loaded.toString()
                             : QString::fromUtf8(loaded.toByteArray());
    return KeepNumbersWhole(html);
}

// The HTML is copied piece by piece. The style is spliced in just after "<td", and the cell's own
// attributes follow it. For example, `<td align="right">0,4999</td>` has 6 characters and a digit,
// so it becomes `<td style="white-space: nowrap" align="right">…`. Only lower-case td tags are
// matched.
QString HelpBrowser::KeepNumbersWhole(const QString& html) {
    // A cell of this many characters at most is a number, a short heading or a label; none of
    // them needs to wrap, while the explanations in the message tables are far longer.
    constexpr int kShortCell = 40;
    static const QRegularExpression cell(QStringLiteral("<td([^>]*)>(.*?)</td>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression entity(QStringLiteral("&[a-zA-Z#0-9]+;"));
    static const QRegularExpression digit(QStringLiteral("\\d"));
    QString out;
    // One eighth extra is only a capacity guess for the inserted styles; the string still grows
    // past it if needed.
    out.reserve(html.size() + html.size() / 8);
    qsizetype done = 0;
    QRegularExpressionMatchIterator it = cell.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        QString text = m.captured(2);
        // Tags count for nothing and each entity counts as one character, so "1&nbsp;000" measures
        // 5.
        text.replace(tag, QString()).replace(entity, QStringLiteral(" "));
        const QString attributes = m.captured(1);
        // Cells without a digit, such as a short heading, may still wrap. Cells that already have
        // a style are left alone so they never get two style attributes.
        if (text.trimmed().size() > kShortCell || !text.contains(digit) ||
            attributes.contains(QLatin1String("style=")))
            continue;
        // capturedStart(1) lies just after "<td", so the copy ends right where the new attribute
        // goes.
        out += QStringView(html).mid(done, m.capturedStart(1) - done);
        out += QStringLiteral(" style=\"white-space: nowrap\"") + attributes;
        done = m.capturedEnd(1);
    }
    // With no cell changed, this appends the whole input, so the result equals the input.
    out += QStringView(html).mid(done);
    return out;
}

// simplified trims and folds blanks, so each remaining space stands for any run of whitespace.
// Blank text gives an empty pattern, which FindInPage and SearchPages treat as "nothing to find".
// For example, "μεθοδος" gets classes for ε, ο, ο and σ, with the other letters taken literally.
QRegularExpression TForm26::SearchPattern(const QString& text) {
    const QString wanted = text.simplified();
    QString pattern;
    for (const QChar c : wanted)
        pattern += c == QLatin1Char(' ') ? QStringLiteral("\\s+") : LetterClass(c);
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::UseUnicodePropertiesOption);
}

// Only *.htm files directly in the folder are read, in name order, as UTF-8. Files that cannot be
// opened are skipped. Matching runs on PlainTextOf, so markup never matches. Every match is
// counted, but the excerpt comes from the first one. For example, a 7-letter match at 100 takes
// 127 characters from 40; a match at 10 starts the excerpt at 0.
QList<HelpSearchHit> TForm26::SearchPages(const QString& folder,
                                          const QRegularExpression& pattern) {
    // Some context on either side of the first occurrence, for the list of results.
    constexpr int kContext = 60;
    QList<HelpSearchHit> hits;
    // An empty or invalid pattern yields no hits rather than matching everywhere.
    if (pattern.pattern().isEmpty() || !pattern.isValid())
        return hits;
    const QStringList pages =
        QDir(folder).entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name);
    for (const QString& page : pages) {
        QFile file(QDir(folder).filePath(page));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString html = QString::fromUtf8(file.readAll());
        const QString text = PlainTextOf(html);
        HelpSearchHit hit{page, PageTitle(html, page), 0, {}};
        QRegularExpressionMatchIterator it = pattern.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            if (hit.count++ == 0) {
                const qsizetype from = std::max<qsizetype>(0, m.capturedStart() - kContext);
                hit.excerpt = text.mid(from, m.capturedLength() + 2 * kContext).simplified();
            }
        }
        if (hit.count > 0)
            hits << hit;
    }
    // The stable sort puts pages with the most occurrences first and keeps name order among pages
    // with equal counts.
    std::stable_sort(hits.begin(), hits.end(), [](const HelpSearchHit& x, const HelpSearchHit& y) {
        return x.count > y.count;
    });
    return hits;
}

QString TForm26::HelpFolder() {
    return HelpFolderFor(QCoreApplication::applicationDirPath());
}

// An "HTML" folder beside the program wins. Otherwise the cleaned install path is used if it
// exists. With neither, the missing folder beside the program is returned, so FormShow reports the
// page as not found in that folder.
QString TForm26::HelpFolderFor(const QString& programFolder) {
    const QDir program(programFolder);
    const QString beside = program.filePath(QStringLiteral("HTML"));
    if (QFileInfo(beside).isDir())
        return beside;
    // NM_HELP_FROM_PROGRAM comes from the build: the install's data folder relative to its bin.
    const QString installed =
        QDir::cleanPath(program.filePath(QStringLiteral(NM_HELP_FROM_PROGRAM)));
    if (QFileInfo(installed).isDir())
        return installed;
    return beside;
}

// A blank name, back slashes, colons, absolute paths and any ".." segment are refused outright,
// even "a/../b.htm", which would stay inside. The cleaned result is then checked against the
// folder again. "ch1/roots.htm" gives folder/ch1/roots.htm. An empty result makes FormShow show a
// notice.
QString TForm26::PageFile(const QString& folder, const QString& page) {
    if (page.trimmed().isEmpty() || page.contains(QLatin1Char('\\')) ||
        page.contains(QLatin1Char(':')) || QDir::isAbsolutePath(page))
        return {};
    const QStringList parts = page.split(QLatin1Char('/'));
    if (parts.contains(QStringLiteral("..")))
        return {};
    const QString file = QDir::cleanPath(QDir(folder).filePath(page));
    return InsideFolder(folder, file) ? file : QString();
}

// The window is a tool window. Its search bar sits on top, and the browser below takes the
// remaining height.
TForm26::TForm26(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("Form26"));
    setWindowTitle(QStringLiteral("Βοήθεια"));
    // Opened maximised; restoring it brings back its designed size, centred on the desktop.
    resize(1232, 684);
    // Resizing before centring makes the centring use the designed size.
    nm::CentreOnScreen(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("FindBar"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 4, 8, 4);
    auto* label = new QLabel(QStringLiteral("Αναζήτηση:"), bar);
    label->setObjectName(QStringLiteral("FindLabel"));
    FindEdit = new QLineEdit(bar);
    FindEdit->setObjectName(QStringLiteral("FindEdit"));
    FindEdit->setClearButtonEnabled(true);
    label->setBuddy(FindEdit);
    FindPrevious = new QPushButton(QStringLiteral("Προηγούμενο"), bar);
    FindPrevious->setObjectName(QStringLiteral("FindPrevious"));
    FindNext = new QPushButton(QStringLiteral("Επόμενο"), bar);
    FindNext->setObjectName(QStringLiteral("FindNext"));
    FindAll = new QPushButton(QStringLiteral("Σε όλες τις σελίδες"), bar);
    FindAll->setObjectName(QStringLiteral("FindAll"));
    FindStatus = new QLabel(bar);
    FindStatus->setObjectName(QStringLiteral("FindStatus"));
    // Enter is left to FindEdit's returnPressed handler.
    for (QPushButton* button : {FindPrevious, FindNext, FindAll})
        button->setAutoDefault(false);
    row->addWidget(label);
    row->addWidget(FindEdit, 1);
    row->addWidget(FindPrevious);
    row->addWidget(FindNext);
    row->addWidget(FindAll);
    row->addWidget(FindStatus, 1);
    layout->addWidget(bar);

    WebBrowser1 = new HelpBrowser(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setFrameShape(QFrame::NoFrame);
    // The pages draw their own banner from edge to edge.
    WebBrowser1->document()->setDocumentMargin(0);
    layout->addWidget(WebBrowser1);

    // This hidden field carries the page name that OpenHelpPage writes and FormShow reads.
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->hide();

    // Every link click goes through FollowLink, since the browser does not follow links itself.
    connect(WebBrowser1, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { nm::RunGuarded([&] { FollowLink(link); }); });

    FindShortcut = new QShortcut(QKeySequence::Find, this);
    FindShortcut->setObjectName(QStringLiteral("FindShortcut"));
    // With window context, Ctrl+F works while the browser has focus too.
    FindShortcut->setContext(Qt::WindowShortcut);
    connect(FindShortcut, &QShortcut::activated, this, [this] {
        FindEdit->setFocus(Qt::ShortcutFocusReason);
        FindEdit->selectAll();
    });
    connect(FindEdit, &QLineEdit::returnPressed, this, [this] { FindEntered(); });
    connect(FindNext, &QPushButton::clicked, this, [this] { FindInPage(false); });
    connect(FindPrevious, &QPushButton::clicked, this, [this] { FindInPage(true); });
    connect(FindAll, &QPushButton::clicked, this, [this] { FindInAllPages(); });
    // The status is cleared as soon as the text changes, so an old count never describes new text.
    connect(FindEdit, &QLineEdit::textChanged, FindStatus, &QLabel::clear);
    // Any navigation ends the results view and resets the placeholder to match.
    connect(WebBrowser1, &QTextBrowser::sourceChanged, this, [this] {
        resultsShown_ = false;
        UpdateFindHint();
    });
    UpdateFindHint();
}

// Decides what Enter searches: all pages while the results list or the contents page is on show,
// the open page otherwise.
bool TForm26::ContentsShown() const {
    return resultsShown_ ||
           QFileInfo(WebBrowser1->source().toLocalFile()).fileName() == kContentsPage;
}

void TForm26::UpdateFindHint() {
    FindEdit->setPlaceholderText(ContentsShown()
                                     ? QStringLiteral("κείμενο σε όλες τις σελίδες (Ctrl+F, Enter)")
                                     : QStringLiteral("κείμενο στη σελίδα (Ctrl+F, Enter)"));
}

void TForm26::FindEntered() {
    if (ContentsShown())
        FindInAllPages();
    else
        FindInPage(false);
}

// The search starts from the current cursor. On failure, the cursor jumps to the start (or the end
// when going backward) and searches once more, which gives wrap-around. The count is taken
// separately over the whole plain text. For example, with three occurrences and the cursor past
// the last, the second find selects the first, and the status reads "3 εμφανίσεις".
bool TForm26::FindInPage(bool backward) {
    const QRegularExpression pattern = SearchPattern(FindEdit->text());
    // Blank search text gives an empty pattern.
    if (pattern.pattern().isEmpty()) {
        FindStatus->clear();
        return false;
    }
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = WebBrowser1->find(pattern, flags);
    if (!found) {
        // Go round: from the top for the next occurrence, from the bottom for the previous one.
        QTextCursor cursor = WebBrowser1->textCursor();
        cursor.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
        WebBrowser1->setTextCursor(cursor);
        found = WebBrowser1->find(pattern, flags);
    }
    int count = 0;
    for (QRegularExpressionMatchIterator it =
             pattern.globalMatch(WebBrowser1->document()->toPlainText());
         it.hasNext(); it.next())
        ++count;
    FindStatus->setText(found ? (count == 1 ? QStringLiteral("1 εμφάνιση στη σελίδα")
                                            : QStringLiteral("%1 εμφανίσεις στη σελίδα").arg(count))
                              : QStringLiteral("Δεν βρέθηκε στη σελίδα"));
    return found;
}

// The list is HTML in which every link, title and excerpt is escaped. The heading goes in raw
// because ShowNotice escapes it.
void TForm26::FindInAllPages() {
    const QString wanted = FindEdit->text().simplified();
    if (wanted.isEmpty()) {
        FindStatus->clear();
        return;
    }
    const QString folder = HelpFolder();
    const QList<HelpSearchHit> hits = SearchPages(folder, SearchPattern(wanted));
    QString items;
    for (const HelpSearchHit& hit : hits) {
        const QString link =
            QUrl::fromLocalFile(QDir(folder).filePath(hit.page)).toString(QUrl::FullyEncoded);
        items += QStringLiteral("<p style=\"margin-top: 12px;\"><a style=\"color: #1f6f82; "
                                "font-weight: bold; text-decoration: none;\" href=\"%1\">%2</a>"
                                " &nbsp;<span style=\"color: #5a6b7d;\">(%3)</span><br>"
                                "<span style=\"color: #3d4b5c;\">… %4 …</span></p>")
                     .arg(link.toHtmlEscaped(), hit.title.toHtmlEscaped(),
                          QString::number(hit.count), hit.excerpt.toHtmlEscaped());
    }
    const QString heading = QStringLiteral("Αναζήτηση: «%1»").arg(wanted);
    const QString summary =
        hits.isEmpty()
            ? QStringLiteral("Καμία σελίδα δεν περιέχει «%1».").arg(wanted.toHtmlEscaped())
        : hits.size() == 1
            ? QStringLiteral("Το κείμενο βρέθηκε σε 1 σελίδα.")
            : QStringLiteral("Το κείμενο βρέθηκε σε %1 σελίδες· πρώτα όσες το έχουν συχνότερα.")
                  .arg(hits.size());
    // ShowNotice wraps its text in one paragraph. Closing it after the summary and reopening it
    // after the items lets each hit be a paragraph of its own.
    ShowNotice(heading, summary + QStringLiteral("</p>") + items + QStringLiteral("<p>"));
    // The flag is set only after ShowNotice has replaced the page, and the placeholder then
    // switches to searching all pages.
    resultsShown_ = true;
    UpdateFindHint();
    FindStatus->setText(hits.isEmpty() ? QStringLiteral("Δεν βρέθηκε σε καμία σελίδα")
                                       : QStringLiteral("%1 σελίδες").arg(hits.size()));
}

// Only a non-spontaneous show, which comes from show() or showMaximized(), loads a page.
// OpenHelpPage hides first so that each call gives such a show.
void TForm26::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Restoring from the task bar is not a new request; only a real show navigates.
    if (!event->spontaneous())
        nm::RunGuarded([this] { FormShow(); });
}

// The folder is handed to the browser before setSource, because loadResource refuses everything
// while its folder is empty. A bad name and a missing file each get a notice instead of a page.
void TForm26::FormShow() {
    resultsShown_ = false;
    FindStatus->clear();
    const QString folder = HelpFolder();
    const QString page = Edit1->text();
    WebBrowser1->SetFolder(folder);
    const QString file = PageFile(folder, page);
    if (file.isEmpty()) {
        ShowNotice(QStringLiteral("Η σελίδα βοήθειας δεν είναι διαθέσιμη"),
                   QStringLiteral("Το όνομα σελίδας «%1» δεν αντιστοιχεί σε σελίδα του φακέλου "
                                  "βοήθειας HTML.")
                       .arg(page.toHtmlEscaped()));
        return;
    }
    if (!QFileInfo(file).isFile()) {
        ShowNotice(
            QStringLiteral("Η σελίδα βοήθειας δεν βρέθηκε"),
            QStringLiteral("Η σελίδα «%1» δεν υπάρχει στον φάκελο βοήθειας HTML "
                           "(%2).")
                .arg(page.toHtmlEscaped(), QDir::toNativeSeparators(folder).toHtmlEscaped()));
        return;
    }
    // Clearing the history makes the requested page the first one in it.
    WebBrowser1->clearHistory();
    WebBrowser1->setSource(QUrl::fromLocalFile(file));
}

// The heading is escaped here but the text is inserted as given, so callers escape any user text
// in it. The contents link appears only when index.htm exists.
void TForm26::ShowNotice(const QString& heading, const QString& text) {
    // Drawn like the help pages themselves, with a way on to the contents when they exist.
    const QString index = QDir(HelpFolder()).filePath(QStringLiteral("index.htm"));
    const QString contents =
        QFileInfo(index).isFile()
            ? QStringLiteral("<p style=\"margin-top: 18px;\"><a style=\"color: #1f6f82; "
                             "font-weight: bold; text-decoration: none;\" href=\"%1\">"
                             "Περιεχόμενα της βοήθειας</a></p>")
                  .arg(QUrl::fromLocalFile(index).toString(QUrl::FullyEncoded).toHtmlEscaped())
            : QString();
    WebBrowser1->clearHistory();
    WebBrowser1->setHtml(
        QStringLiteral(
            "<html><body style=\"font-family: 'DejaVu Serif', serif; font-size: 15px; "
            "color: #1c2736;\"><table width=\"100%\" cellspacing=\"0\" cellpadding=\"18\" "
            "style=\"background-color: #0e2440;\"><tr><td><p style=\"color: #6fd3c3; "
            "font-style: italic; font-size: 14px; margin: 0;\">Βοήθεια</p>"
            "<h1 style=\"color: #ffffff; font-size: 26px; margin-top: 4px;\">%1</h1>"
            "</td></tr></table><div style=\"margin-left: 36px; margin-right: 36px;\">"
            "<p style=\"margin-top: 18px;\">%2</p>%3</div></body></html>")
            .arg(heading.toHtmlEscaped(), text, contents));
}

// Web and mail addresses go to the desktop. A bare "#name" scrolls the open page. Other links are
// resolved against the current page and followed only when they are local files inside the help
// folder; anything else is ignored silently. A missing target gets a notice that names it relative
// to the folder.
void TForm26::FollowLink(const QUrl& link) {
    if (IsWebAddress(link)) {
        QDesktopServices::openUrl(link);
        return;
    }
    // Anchors within the page scroll it; other local links must stay inside the help folder.
    if (link.isRelative() && link.path().isEmpty() && link.hasFragment()) {
        WebBrowser1->scrollToAnchor(link.fragment());
        return;
    }
    const QUrl target = link.isRelative() ? WebBrowser1->source().resolved(link) : link;
    if (!target.isLocalFile())
        return;
    const QString file = target.toLocalFile();
    const QString folder = HelpFolder();
    if (!InsideFolder(folder, file))
        return;
    if (!QFileInfo(file).isFile()) {
        ShowNotice(QStringLiteral("Η σελίδα βοήθειας δεν βρέθηκε"),
                   QStringLiteral("Η σελίδα «%1» δεν υπάρχει στον φάκελο βοήθειας HTML.")
                       .arg(QDir(folder).relativeFilePath(file).toHtmlEscaped()));
        return;
    }
    // The flag is saved before it is cleared, so a page opened from the results list can still
    // jump to the first occurrence.
    const bool fromResults = resultsShown_;
    resultsShown_ = false;
    // After the results list, the browser still holds the page it replaced as its source.
    // Reloading brings that page back.
    if (target == WebBrowser1->source())
        WebBrowser1->reload(); // the list of results replaced the page that is still its source
    else
        WebBrowser1->setSource(target);
    UpdateFindHint();
    // A page opened from the list of a search shows its first occurrence at once.
    if (fromResults) {
        WebBrowser1->moveCursor(QTextCursor::Start);
        FindInPage(false);
    }
}

// Does nothing while Form26 is null. The text must be set before showMaximized, because the show
// that follows the hide runs FormShow, which reads Edit1.
void OpenHelpPage(const QString& page) {
    if (!Form26)
        return;
    Form26->hide();
    Form26->Edit1->setText(page);
    Form26->showMaximized();
}

} // namespace nm
