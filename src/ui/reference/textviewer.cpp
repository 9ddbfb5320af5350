#include "ui/reference/textviewer.h"
#include "core/files/safefile.h"
#include "core/placement/placement.h"
#include "kit/look.h"
#include "kit/metrics.h"
#include "kit/popuppainter.h"
#include "kit/seams.h"
#include "kit/veskcursor.h"
#include "ui/reference/documents.h"
#include "ui/reference/refwindow.h"
#include "ui/reference/richtextview.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QSizeGrip>
#include <QTextEdit>
#include <QToolTip>
#include <QVBoxLayout>
#include <iterator>

namespace kovr {

QString WriteTemporaryDocument(const QByteArray &bytes, const QString &suffix)
{
    return WriteFreshFile(DocumentFolder(), QStringLiteral("Vesk"), suffix, Now(), bytes);
}

const ViewerPage &ViewerPageOf(ViewerTopic topic)
{
    // In the order of ViewerTopic.
    static const ViewerPage pages[] = {
        {RefDoc::SlavicMonths, ViewerFormat::RichText, 202, 262, "Месяцы", false},
        {RefDoc::Span, ViewerFormat::RichText, 464, 303, "Старорусская пядевая система мер", false},
        {RefDoc::NamesOfNumbers, ViewerFormat::RichText, 373, 303, "Именные названия степеней", false},
        {RefDoc::Pots, ViewerFormat::RichText, 464, 303, "Разновидности горшков", true},
        {RefDoc::Temperature, ViewerFormat::RichText, 299, 272, "Температура", false},
        {RefDoc::PrefixSI, ViewerFormat::Html, 444, 303, "Приставки СИ", false},
    };
    static_assert(std::size(pages) == size_t(ViewerTopic::PrefixSI) + 1);
    return pages[size_t(topic)];
}

TLocalBrowser::TLocalBrowser(QWidget *parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

void TLocalBrowser::OpenFile(const QString &path)
{
    inMemory.clear();
    allowed = QUrl::fromLocalFile(path);
    setSource(allowed, QTextDocument::HtmlResource);
}

void TLocalBrowser::OpenBytes(const QByteArray &page)
{
    // Through the same loader as a file, so the page's own charset decodes it.
    inMemory = page;
    allowed = QUrl(QStringLiteral("memory:document.html"));
    setSource(allowed, QTextDocument::HtmlResource);
}

QVariant TLocalBrowser::loadResource(int type, const QUrl &name)
{
    if (name != allowed || allowed.isEmpty())
        return QVariant();
    if (!allowed.isLocalFile())
        return inMemory;
    return QTextBrowser::loadResource(type, name);
}

QMenu *AttachEditingPopup(QTextEdit *edit)
{
    auto *menu = new QMenu(edit);
    menu->setObjectName(QStringLiteral("pmEditing"));
    auto *painter = new TPopupPainter();
    painter->setParent(menu);
    menu->setStyle(painter);
    QAction *select = menu->addAction(QStringLiteral("Выделить всё"), edit, &QTextEdit::selectAll);
    select->setObjectName(QStringLiteral("pmSelect"));
    select->setShortcut(QKeySequence::SelectAll);
    QAction *copy = menu->addAction(QStringLiteral("Копировать в буфер обмена"), edit, &QTextEdit::copy);
    copy->setObjectName(QStringLiteral("pmCopy"));
    copy->setShortcut(QKeySequence::Copy);
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(edit, &QWidget::customContextMenuRequested, menu, [edit, menu, copy](const QPoint &at) {
        copy->setVisible(edit->textCursor().hasSelection());
        menu->popup(edit->viewport()->mapToGlobal(at));
    });
    return menu;
}

QTextEdit *MakeDocumentView(QWidget *parent, const QString &title, bool wordWrap)
{
    auto *edit = new QTextEdit(parent);
    edit->setObjectName(QStringLiteral("RichEdit"));
    edit->setAccessibleName(title);
    edit->setReadOnly(true);
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit->setLineWrapMode(wordWrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, QToolTip::palette().color(QPalette::ToolTipBase));
    edit->setPalette(p);
    return edit;
}

void ShowRichDocument(QTextEdit *edit, const QString &file, const QByteArray &bytes)
{
    // The file is the document's way on screen; without it the bytes are
    // still here, and a blank window would tell the user nothing.
    if (file.isEmpty() || !LoadRichTextFile(edit, file))
        LoadRichText(edit, bytes);
}

TfrmRtfHtm::TfrmRtfHtm(ViewerTopic topic, const QWidget *owner, QWidget *parent)
    : TVeskWindow(parent, true), page(ViewerPageOf(topic))
{
    setObjectName(QStringLiteral("frmRtfHtm"));
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose, false);
    Caption()->SetCaptionFont(look::CaptionFont(19), Qt::yellow);
    Caption()->SetStartColor(Qt::cyan);

    QWidget *panel = Client();
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(8, 6, 8, 0);
    column->setSpacing(0);
    QWidget *content = nullptr;
    if (page.Format == ViewerFormat::Html) {
        webBrowser = new TLocalBrowser(panel);
        webBrowser->setObjectName(QStringLiteral("WebBrowser"));
        webBrowser->setAccessibleName(QString::fromUtf8(page.Title));
        content = webBrowser;
    } else {
        richEdit = MakeDocumentView(panel, QString::fromUtf8(page.Title), page.WordWrap);
        pmEditing = AttachEditingPopup(richEdit);
        content = richEdit;
    }
    column->addWidget(content, 1);
    // The bottom margin holds the size grip in its corner.
    column->addLayout(SizeGripRow(panel, -8));

    for (QWidget *w : std::initializer_list<QWidget *>{this, panel, content})
        SetCursorSlot(w, CursorSlot::Arrow3D);

    resize(page.Width, page.Height);
    ApplyBorderCorrection();
    setMinimumHeight(66);
    const WorkArea area = CurrentWorkArea();
    const Point at =
        owner ? CenterOverRect(area, owner->x(), owner->y(), owner->height(), owner->width(), width(), height())
              : PlaceOnWorkArea(area, width(), height());
    move(at.X, at.Y);

    fileName =
        WriteTemporaryDocument(ReferenceDocument(page.Document),
                               page.Format == ViewerFormat::Html ? QStringLiteral(".html") : QStringLiteral(".rtf"));
}

TfrmRtfHtm::~TfrmRtfHtm()
{
    RemoveFile();
}

void TfrmRtfHtm::showEvent(QShowEvent *e)
{
    const QString title = QString::fromUtf8(page.Title);
    setWindowTitle(title);
    Caption()->SetText(title);
    if (!loaded) {
        loaded = true;
        const QByteArray document = ReferenceDocument(page.Document);
        if (richEdit)
            ShowRichDocument(richEdit, fileName, document);
        else if (!fileName.isEmpty() && QFileInfo(fileName).isReadable())
            webBrowser->OpenFile(fileName);
        else
            webBrowser->OpenBytes(document);
    }
    TVeskWindow::showEvent(e);
}

void TfrmRtfHtm::done(int r)
{
    RemoveFile();
    TVeskWindow::done(r);
}

void TfrmRtfHtm::RemoveFile()
{
    if (!fileName.isEmpty())
        QFile::remove(fileName);
    fileName.clear();
}

void ShowTextViewer(QWidget *owner, ViewerTopic topic)
{
    TfrmRtfHtm window(topic, owner, owner);
    window.exec();
}

} // namespace kovr
