#pragma once
// The reference-text viewer: one built-in document in a modal, sizeable
// window, rich text in a read-only edit or the HTML page in a browser that
// reads only its own file. The document passes through a temporary file,
// created fresh for the window and deleted when it closes.

#include "kit/veskwindow.h"
#include "ui/reference/documents.h"

#include <QDateTime>
#include <QTextBrowser>
#include <functional>

class QMenu;
class QTextEdit;

namespace kovr {

// Writes the document to a fresh "Vesk" + time stamp + suffix file in the
// document folder (DocumentFolder and Now, seams.h); the path, or empty when none could be made.
QString WriteTemporaryDocument(const QByteArray &bytes, const QString &suffix);

// The documents the viewer shows.
enum class ViewerTopic { SlavicMonths, Span, NamesOfNumbers, Pots, Temperature, PrefixSI };

// Rich text in a read-only edit, or the HTML page in a browser.
enum class ViewerFormat { RichText, Html };

// Everything the viewer needs to know about a topic.
struct ViewerPage {
    RefDoc Document;
    ViewerFormat Format;
    int Width, Height;
    const char *Title;
    bool WordWrap;
};
const ViewerPage &ViewerPageOf(ViewerTopic topic);

// A browser for one local file: links are not followed and nothing else,
// local or remote, is loaded.
class TLocalBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit TLocalBrowser(QWidget *parent = nullptr);
    void OpenFile(const QString &path);
    // The page from memory, when no file could be made for it.
    void OpenBytes(const QByteArray &page);
    QVariant loadResource(int type, const QUrl &name) override;

private:
    QUrl allowed;
    QByteArray inMemory;
};

// The select-all and copy popup of a read-only text, copy offered only
// with a selection, painted as the main window's popups are.
QMenu *AttachEditingPopup(QTextEdit *edit);

// The read-only text of a reference window: selectable by mouse and keys,
// so that Home, End, Ctrl+Home and Ctrl+End move through it.
QTextEdit *MakeDocumentView(QWidget *parent, const QString &title, bool wordWrap);

// Shows the rich-text document from its temporary file, or from memory when
// there is no file or it cannot be read back.
void ShowRichDocument(QTextEdit *edit, const QString &file, const QByteArray &bytes);

class TfrmRtfHtm : public TVeskWindow {
    Q_OBJECT
public:
    // owner may be null.
    TfrmRtfHtm(ViewerTopic topic, const QWidget *owner, QWidget *parent = nullptr);
    ~TfrmRtfHtm() override;
    QString FileName() const { return fileName; }
    QTextEdit *RichEdit() const { return richEdit; }
    TLocalBrowser *WebBrowser() const { return webBrowser; }
    QMenu *EditingMenu() const { return pmEditing; }

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;

private:
    void RemoveFile();

    const ViewerPage &page;
    QString fileName;
    bool loaded = false;
    QTextEdit *richEdit = nullptr;
    TLocalBrowser *webBrowser = nullptr;
    QMenu *pmEditing = nullptr;
};

void ShowTextViewer(QWidget *owner, ViewerTopic topic);

} // namespace kovr
