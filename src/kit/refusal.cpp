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
    }

    void Start(const QString &why)
    {
        QWidget *field = parentWidget();
        if (!field->property(OwnDescription).isValid())
            field->setProperty(OwnDescription, field->accessibleDescription());
        setGeometry(field->rect());
        raise();
        show();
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
    void End()
    {
        timer.stop();
        if (isHidden())
            return;
        hide();
        if (QToolTip::isVisible() && QToolTip::text() == parentWidget()->accessibleDescription())
            QToolTip::hideText();
        QWidget *field = parentWidget();
        field->setAccessibleDescription(field->property(OwnDescription).toString());
        field->setProperty(OwnDescription, QVariant());
    }

private:
    QTimer timer;
};

} // namespace

QWidget *RefusalFrame(const QWidget *field)
{
    auto *frame = field->findChild<QWidget *>(QString::fromLatin1(FrameName), Qt::FindDirectChildrenOnly);
    return frame && frame->isVisible() ? frame : nullptr;
}

void EndRefusal(QWidget *field)
{
    if (auto *frame = static_cast<Frame *>(
            field->findChild<QWidget *>(QString::fromLatin1(FrameName), Qt::FindDirectChildrenOnly)))
        frame->End();
}

void ShowRefusal(QWidget *field, const QString &why)
{
    PlayBeep(BeepKind::Simple);
    auto *frame =
        static_cast<Frame *>(field->findChild<QWidget *>(QString::fromLatin1(FrameName), Qt::FindDirectChildrenOnly));
    if (!frame)
        frame = new Frame(field);
    frame->Start(why);
}

} // namespace kovr
