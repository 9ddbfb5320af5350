#pragma once
// The widths of a result list's two columns. Up to the list's width in the
// window's normal size the values keep their stored width and the names take
// the rest, as they always did. A wider list shares its extra width between
// the two in the proportion they have at the normal size, so a value cut at
// the normal size is shown whole once there is room, and the names grow too.
// The stored width keeps its meaning whatever size the window is closed at:
// the values' width at the normal size.

#include <QObject>

class QHeaderView;

namespace kovr {

class ResultColumns : public QObject {
    Q_OBJECT
public:
    // The list's inner width without a scroll bar in the window's normal
    // size: 545 pixels less the frame's margins and the list's border.
    static constexpr int NormalListWidth = 531;

    // The values' width in a list of that inner width.
    static int ValueWidth(int storedWidth, int listWidth);
    // The stored width that gives the values this width in that list.
    static int StoredWidthFor(int valueWidth, int listWidth);

    // Looks after the header's second section from now on.
    ResultColumns(QHeaderView *header, int storedWidth);

    // What the settings record keeps: the width last set, at the normal size.
    int StoredWidth() const { return stored; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Apply(int listWidth);

    QHeaderView *header;
    int stored;
    bool applying = false;
};

} // namespace kovr
