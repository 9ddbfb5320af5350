#include "ui/calculators/numberkeys.h"

#include "core/text/helpers.h"
#include "kit/refusal.h"

#include <QKeySequence>

#include <QKeyEvent>
#include <QLineEdit>

namespace kovr {

namespace {

// Why the filter dropped a key: the same tests as the filter's, in words.
QString Reason(const QString &text, int caret, QChar key, int decimals, QChar separator)
{
    const QString quoted = u'«' + QString(key) + u'»';
    const int sep = int(text.indexOf(separator)) + 1;
    if (decimals == 0)
        return quoted + QStringLiteral(" не принят: здесь вводятся только цифры");
    if (key == u',' || key == u'.') {
        if (sep > 0)
            return quoted + QStringLiteral(" не принят: в числе уже есть десятичный знак");
        return quoted + QStringLiteral(" не принят: десятичный знак ставится после цифр");
    }
    if (key >= u'0' && key <= u'9' && sep > 0 && caret >= sep)
        return quoted + QStringLiteral(" не принят: после десятичного знака не больше %1 цифр").arg(decimals);
    return quoted + QStringLiteral(" не принят: здесь вводятся цифры и десятичный знак «%1»").arg(separator);
}

} // namespace

bool IsEnterKey(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           !(key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier));
}

bool FilterNumberKeyEvent(QLineEdit *edit, QKeyEvent *key, int decimals, QChar separator, int maxLength)
{
    if (key->modifiers() == Qt::ShiftModifier && key->key() == Qt::Key_Insert)
        return false;
    // Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z and the like come to a box as control
    // characters: the filter refuses them like any other key. Ctrl+Insert,
    // Shift+Insert and Shift+Delete act before the character stage and pass.
    const bool control = (key->modifiers() & Qt::ControlModifier) && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z;
    if (control) {
        const QString keys = QKeySequence(key->keyCombination()).toString(QKeySequence::NativeText);
        ShowRefusal(edit, keys + (key->key() == Qt::Key_V
                                      ? QStringLiteral(" не действует в этом поле; вставка — Shift+Insert")
                                      : QStringLiteral(" не действует в этом поле")));
        return true;
    }
    const QString text = key->text();
    QChar c;
    if (key->key() == Qt::Key_Backspace)
        c = KeyBackspace;
    else if (text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() != 127)
        c = text[0];
    else
        return false; // caret movement, Delete, Tab and the like
    const int caret = edit->hasSelectedText() ? int(edit->selectionStart()) : edit->cursorPosition();
    const KeyDecision d = FilterNumberKey(edit->text(), caret, c, decimals, separator);
    if (d.Beep)
        ShowRefusal(edit, Reason(edit->text(), caret, c, decimals, separator));
    if (d.Key.isNull())
        return true;
    if (d.Key != KeyBackspace && edit->text().size() - edit->selectedText().size() >= maxLength)
        return true; // the box is full
    if (d.Key == c && c != u'.' && c != u',')
        return false;
    edit->insert(QString(d.Key));
    return true;
}

} // namespace kovr
