#pragma once
// The program's shared look: colours, fonts and small layout pieces used by
// the kit's windows and the program's alike.

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPalette>

#include "core/look/textcolours.h"
#include "kit/fonts.h"

namespace kovr::look {

inline QColor ToColor(Rgb c)
{
    return QColor(c.R, c.G, c.B);
}

inline const QColor Aqua(0, 255, 255);
inline const QColor Maroon(128, 0, 0);
inline const QColor Navy(0, 0, 128);
// Teal, fuchsia and red as text on the window face: a shade darker than the
// classic colours, which cannot be read on it.
inline const QColor Teal = ToColor(textcolours::TealOnFace);
inline const QColor Purple(128, 0, 128);
inline const QColor Green(0, 128, 0);
inline const QColor Fuchsia = ToColor(textcolours::FuchsiaOnFace);
inline const QColor Red = ToColor(textcolours::RedOnFace);
inline const QColor Olive = ToColor(textcolours::OliveOnFace);
inline const QColor Blue(0, 0, 255);
inline const QColor Lime(0, 255, 0);

inline QFont Font(const char *family, int pixels, bool bold = false, bool italic = false)
{
    QFont font = PixelFont(QString::fromLatin1(family), pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// The bold Times New Roman of the windows' captions.
inline QFont CaptionFont(int pixels, bool italic = false)
{
    return Font("Times New Roman", pixels, true, italic);
}

// The text colour of a label, edit or button, in every state but disabled.
inline void SetTextColor(QWidget *w, const QColor &color)
{
    QPalette p = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::WindowText, color);
        p.setColor(g, QPalette::Text, color);
        p.setColor(g, QPalette::ButtonText, color);
    }
    w->setPalette(p);
}

inline void SetBackground(QWidget *w, const QColor &color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, color);
    p.setColor(QPalette::Window, color);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

inline QLabel *Label(QWidget *parent, const char *name, const QFont &font, const QColor &color)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    SetTextColor(label, color);
    return label;
}

inline QWidget *Panel(QWidget *parent, const char *name, const QRect &place)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(place);
    return panel;
}

// A raised (or lowered) line or box the way a bevel draws it.
inline QFrame *Bevel(QWidget *parent, const char *name, const QRect &place, bool raised,
                     QFrame::Shape shape = QFrame::HLine)
{
    auto *bevel = new QFrame(parent);
    bevel->setObjectName(QString::fromLatin1(name));
    bevel->setFrameShape(shape);
    bevel->setFrameShadow(raised ? QFrame::Raised : QFrame::Sunken);
    bevel->setGeometry(place);
    return bevel;
}

} // namespace kovr::look
