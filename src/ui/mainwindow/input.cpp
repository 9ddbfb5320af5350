// The input field: the key filter, reading the text, the hint and the paste menu.
#include "core/catalogue/catalogue.h"
#include "core/engine/numbertext.h"
#include "core/text/helpers.h"
#include "core/text/locale.h"
#include "kit/messages.h"
#include "kit/metrics.h"
#include "kit/sound.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/pages/categorypage.h"
#include "ui/pages/resultmodel.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTreeView>

namespace kovr {

namespace {

QChar Decimal()
{
    return SystemSeparators().Decimal;
}

bool IsFreeKey(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.' || c == u'E' || c == u'e' || c == u'\b';
}

// Leading and trailing characters of code 32 and below removed.
QString TrimControls(const QString &s)
{
    qsizetype from = 0, to = s.size();
    while (from < to && s[from].unicode() <= 32)
        ++from;
    while (to > from && s[to - 1].unicode() <= 32)
        --to;
    return s.mid(from, to - from);
}

QString PasteText(const QString &s)
{
    return PasteNumberText(s, SystemSeparators().Decimal, SystemSeparators().Thousands);
}

bool ClipboardHasText()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

bool IsLoneSign(const QString &text)
{
    return text == u"-" || text == u"+";
}

} // namespace

QString FieldHint(int category)
{
    return QStringLiteral(" значение “%1” для преобразования |").arg(QString::fromUtf8(CategoryCaptions[category]));
}

// Returns true when the key was handled here (inserted or refused).
bool TfrmKovr::EditKeyPress(QLineEdit *edit, QKeyEvent *key)
{
    // Clipboard and undo shortcuts never reach the field: pasting has its own menu.
    if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Undo) ||
        key->matches(QKeySequence::Redo)) {
        PlayBeep(BeepKind::Simple);
        return true;
    }
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false; // the focus moves on
    const QString text = key->text();
    if (text.size() != 1)
        return false; // caret movement, Delete and the like
    QChar c = text[0];
    const QChar decimal = Decimal();
    // "." and "," both type the locale's separator where it makes a number.
    if ((c == u'.' || c == u',') && decimal != u'.') {
        if (IsNumberText(edit->text() + decimal, decimal)) {
            edit->insert(QString(decimal));
        } else {
            PlayBeep(BeepKind::Simple);
        }
        return true;
    }
    if (IsFreeKey(c))
        return false;
    if (c == QChar(0x0415))
        c = u'E';
    else if (c == QChar(0x0435))
        c = u'e';
    // The candidate is the whole text with the key appended, wherever the caret is.
    if (c.unicode() >= 32 && IsNumberText(edit->text() + c, decimal)) {
        edit->insert(QString(c));
    } else {
        PlayBeep(BeepKind::Simple);
    }
    return true;
}

void TfrmKovr::EditChange(int k)
{
    QLineEdit *edit = Page(k)->Edit();
    const QString text = edit->text();
    if (const auto value = ReadNumberText(text, Decimal())) {
        InputValue = *value;
        Recompute();
        return;
    }
    // A sign alone is an entry in progress: it reads as zero, quietly.
    if (IsLoneSign(text)) {
        InputValue = 0;
        Recompute();
        return;
    }
    if (!TrimControls(text).isEmpty())
        ShowMsgOverForm(this, QStringLiteral("Число слишком велико"), MsgKind::Error);
    InputValue = 0;
    edit->setText(QStringLiteral("0")); // reads 0 and recomputes
    edit->selectAll();
    edit->setFocus();
}

void TfrmKovr::EditMouseMove(int k)
{
    QLineEdit *edit = Page(k)->Edit();
    QString hint;
    if (TextWidthPx(edit->text(), edit->font()) + 7 > edit->width())
        hint = u' ' + edit->text() + QStringLiteral(" |");
    else
        hint = FieldHint(CategoryIndex);
    edit->setProperty("hint", hint);
    edit->setToolTip(HintToolTip(hint));
}

void TfrmKovr::EditRightClick(int, const QPoint &global)
{
    if (!ClipboardHasText())
        return;
    const QString text = PasteText(TrimControls(QGuiApplication::clipboard()->text()));
    if (!text.isEmpty() && IsNumberText(text, Decimal()))
        pmEditing->popup(global);
}

void TfrmKovr::PasteClick()
{
    if (!ClipboardHasText())
        return;
    const QString text = PasteText(QGuiApplication::clipboard()->text());
    if (IsNumberText(text, Decimal()) && !text.trimmed().isEmpty())
        Page(CategoryIndex)->Edit()->setText(text);
}

bool TfrmKovr::eventFilter(QObject *watched, QEvent *event)
{
    for (int k = 0; k < CategoryCount; ++k) {
        const CategoryPage *page = pages[size_t(k)];
        if (!page)
            continue;
        if (watched == page->Edit()) {
            switch (event->type()) {
            case QEvent::KeyPress:
                return EditKeyPress(page->Edit(), static_cast<QKeyEvent *>(event));
            case QEvent::MouseMove:
                EditMouseMove(k);
                break;
            case QEvent::MouseButtonPress: {
                auto *mouse = static_cast<QMouseEvent *>(event);
                if (mouse->button() == Qt::RightButton) {
                    EditRightClick(k, mouse->globalPosition().toPoint());
                    return true;
                }
                // The middle button would paste the X11 selection past the filter.
                if (mouse->button() == Qt::MiddleButton)
                    return true;
                break;
            }
            case QEvent::MouseButtonRelease:
                return static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton;
            default:
                break;
            }
            return false;
        }
        // Ctrl+C copies the value; the name goes by the copy menu.
        if (watched == page->List() && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
            CopySelectedValue(k);
            return true;
        }
        if (watched == page->List()->viewport() && event->type() == QEvent::MouseButtonPress) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::RightButton) {
                const QModelIndex under = page->List()->indexAt(mouse->position().toPoint());
                if (under.isValid())
                    page->List()->setCurrentIndex(under);
                ListRightClick(k, mouse->globalPosition().toPoint());
                return true;
            }
            return false;
        }
    }
    return TVeskWindow::eventFilter(watched, event);
}

} // namespace kovr
