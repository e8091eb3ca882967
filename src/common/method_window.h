// The base of every method window: fixed client area, the common menu commands, closing rule.
#pragma once

#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QSize>
#include <functional>

class QAction;
class QCloseEvent;

namespace nm {

class MethodWindow : public QMainWindow {
    Q_OBJECT
  public:
    // objectName is the window's program-wide name; the client area excludes the menu bar.
    MethodWindow(const char* objectName, const QString& caption, QSize clientSize,
                 QWidget* parent = nullptr);

    // The widget that holds the window's controls, of the client size.
    QWidget* Client() const { return client_; }

  protected:
    QMenu* AddMenu(const char* objectName, const QString& caption);
    // A menu command whose handler runs inside the error guard.
    QAction* AddCommand(QMenu* menu, const char* objectName, const QString& caption,
                        const QKeySequence& key, std::function<void()> handler);
    // Hides this window and shows the target. A plain letter key acts even inside a field.
    QAction* AddReturnCommand(QMenu* menu, const char* objectName, const QString& caption,
                              const QKeySequence& key, std::function<QWidget*()> target);
    // Terminates the program at once.
    QAction* AddExitCommand(QMenu* menu, const char* objectName, const QString& caption);
    // Opens the help viewer on the page the window names at the moment of the command.
    QAction* AddHelpCommand(QMenu* menu, const char* objectName, const QString& caption,
                            const QKeySequence& key, std::function<QString()> page);
    QAction* AddAboutCommand(QMenu* menu, const char* objectName,
                             const QString& caption = QStringLiteral("Σχετικά με..."));

    // The title-bar close box of a method window ends the program.
    void closeEvent(QCloseEvent* event) override;

    // Hides this window, then shows the target.
    void ReturnTo(QWidget* target);

  private:
    QWidget* client_;
};

// Lets a menu command with a plain letter key fire while an edit field of its window has the
// focus (a field would otherwise take the letter as typing).
void RegisterPlainKeyCommand(QWidget* window, QAction* action);

// Shows a top-level window centred on the screen it would appear on.
void CentreOnScreen(QWidget* window);

} // namespace nm
