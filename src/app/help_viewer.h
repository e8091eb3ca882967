// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer: one page of the help folder at a time.
#pragma once

#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

class QLineEdit;

namespace nm {

// A browser that loads nothing from outside the help folder: pages, pictures and style sheets
// all come from there, links elsewhere are handed to the desktop.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
  public:
    explicit HelpBrowser(QWidget* parent = nullptr);
    void SetFolder(const QString& folder) { folder_ = folder; }
    QVariant loadResource(int type, const QUrl& name) override;

  private:
    QString folder_;
};

class TForm26 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm26(QWidget* parent = nullptr);

    HelpBrowser* WebBrowser1;
    QLineEdit* Edit1; // hidden: the page the next show navigates to

    void FormShow();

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
};

// Hides the viewer, writes the page name into its hidden field and shows it again, so that
// the viewer navigates anew even when it is already open.
void OpenHelpPage(const QString& page);

} // namespace nm
