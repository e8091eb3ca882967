// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer: one page of the help folder at a time.
#include "app/help_viewer.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

#include "app/window_set.h"
#include "common/handler_guard.h"
#include "common/method_window.h"

namespace nm {

namespace {

bool InsideFolder(const QString& folder, const QString& file) {
    const QString root = QDir::cleanPath(folder) + QLatin1Char('/');
    return QDir::cleanPath(file).startsWith(root);
}

bool IsWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("mailto");
}

} // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    // Links are followed by the viewer itself, which keeps them inside the help folder.
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    QUrl url = name;
    if (url.isRelative())
        url = source().resolved(name);
    if (!url.isLocalFile() || folder_.isEmpty() || !InsideFolder(folder_, url.toLocalFile()))
        return {};
    return QTextBrowser::loadResource(type, url);
}

QString TForm26::HelpFolder() {
    return HelpFolderFor(QCoreApplication::applicationDirPath());
}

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

TForm26::TForm26(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("Form26"));
    setWindowTitle(QStringLiteral("Βοήθεια"));
    // Opened maximised; restoring it brings back its designed size, centred on the desktop.
    resize(1232, 684);
    nm::CentreOnScreen(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    WebBrowser1 = new HelpBrowser(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setFrameShape(QFrame::NoFrame);
    // The pages draw their own banner from edge to edge.
    WebBrowser1->document()->setDocumentMargin(0);
    layout->addWidget(WebBrowser1);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->hide();

    connect(WebBrowser1, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { nm::RunGuarded([&] { FollowLink(link); }); });
}

void TForm26::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Restoring from the task bar is not a new request; only a real show navigates.
    if (!event->spontaneous())
        nm::RunGuarded([this] { FormShow(); });
}

void TForm26::FormShow() {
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
    WebBrowser1->clearHistory();
    WebBrowser1->setSource(QUrl::fromLocalFile(file));
}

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
    WebBrowser1->setSource(target);
}

void OpenHelpPage(const QString& page) {
    if (!Form26)
        return;
    Form26->hide();
    Form26->Edit1->setText(page);
    Form26->showMaximized();
}

} // namespace nm
