#include "kit/refusal.h"

#include "kit/sound.h"

#include <QAccessible>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

namespace kovr {

namespace {

const char FrameName[] = "refusalFrame";
// The field's own description, kept while the reason stands in for it.
const char OwnDescription[] = "kovrOwnDescription";

class Frame : public QWidget {
public:
    explicit Frame(QWidget *field) : QWidget(field)
    {
        setObjectName(QString::fromLatin1(FrameName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, &Frame::End);
        hide(); // else it would show with a field not shown yet
    }

    // Framed: a refusal; else a note on how a key was taken.
    void Start(const QString &why, bool framed)
    {
        QWidget *field = parentWidget();
        if (!field->property(OwnDescription).isValid())
            field->setProperty(OwnDescription, field->accessibleDescription());
        active = true;
        refusal = framed;
        setGeometry(field->rect());
        raise();
        setVisible(framed);
        // Set anew even when the same reason comes twice, so that it is told again.
        field->setAccessibleDescription(QString());
        field->setAccessibleDescription(why);
        QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), why, field, QRect(), RefusalShownMs);
        timer.start(RefusalShownMs);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(QPen(QColor(204, 0, 0), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }

public:
    bool IsRefusal() const { return active && refusal; }

    void End()
    {
        timer.stop();
        if (!active)
            return;
        active = false;
        hide();
        if (QToolTip::isVisible() && QToolTip::text() == parentWidget()->accessibleDescription())
            QToolTip::hideText();
        QWidget *field = parentWidget();
        field->setAccessibleDescription(field->property(OwnDescription).toString());
        field->setProperty(OwnDescription, QVariant());
    }

private:
    QTimer timer;
    bool active = false;
    bool refusal = false;
};

Frame *FindFrame(const QWidget *field)
{
    return static_cast<Frame *>(
        field->findChild<QWidget *>(QString::fromLatin1(FrameName), Qt::FindDirectChildrenOnly));
}

Frame *FrameOf(QWidget *field)
{
    Frame *frame = FindFrame(field);
    return frame ? frame : new Frame(field);
}

} // namespace

QWidget *RefusalFrame(const QWidget *field)
{
    QWidget *frame = FindFrame(field);
    return frame && frame->isVisible() ? frame : nullptr;
}

void EndRefusal(QWidget *field)
{
    if (Frame *frame = FindFrame(field); frame && frame->IsRefusal())
        frame->End();
}

void ShowRefusal(QWidget *field, const QString &why)
{
    PlayBeep(BeepKind::Simple);
    FrameOf(field)->Start(why, true);
}

void ShowKeyNote(QWidget *field, const QString &note)
{
    FrameOf(field)->Start(note, false);
}

} // namespace kovr
