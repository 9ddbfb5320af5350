#include "ui/calculators/numberkeys.h"

#include "core/text/helpers.h"
#include "kit/sound.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace kovr {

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
        PlayBeep(BeepKind::Simple);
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
        PlayBeep(BeepKind::Simple);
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
