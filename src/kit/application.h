#pragma once
// The application object: every exception that leaves an event handler is
// logged beside the executable and announced, and the program goes on.

#include <QApplication>
#include <exception>

namespace kovr {

extern const char SupportPhone[];

class TKovrApplication : public QApplication {
    Q_OBJECT
public:
    TKovrApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

    // Logs and announces one exception; never throws.
    static void HandleException(const std::exception_ptr &error) noexcept;
};

// Shows the program's first window and asks for the keyboard focus. Its first
// frame is already painted active (focused field, cursor), as it will be a
// moment later when the focus arrives, so the window is not painted twice.
// When no focus has come within a second, the window is drawn inactive again.
void ShowActivated(QWidget *window);

} // namespace kovr
