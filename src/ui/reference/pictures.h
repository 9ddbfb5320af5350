#pragma once
// The picture windows: five figures chosen by kind, the litre cube, and
// the road signs beside the slope table.

#include "kit/veskwindow.h"

class QTreeWidget;

namespace kovr {

// An SVG picture, stretched to the widget or at its own size, centred.
class TPicture : public QWidget {
    Q_OBJECT
public:
    TPicture(const QString &resource, bool stretch, QWidget *parent = nullptr);
    QString Resource() const { return resource; }
    void SetStretch(bool on);
    bool Stretch() const { return stretch; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString resource;
    bool stretch;
};

struct FigureKind {
    const char *Title;
    int Width, Height; // client size
    const char *Picture;
};
FigureKind FigureKindOf(int kind);

class TfrmFigure : public TVeskWindow {
    Q_OBJECT
public:
    TfrmFigure(const QWidget *owner, int kind, QWidget *parent = nullptr);
    TPicture *Picture() const { return picture; }

protected:
    void showEvent(QShowEvent *e) override;

private:
    int kind;
    TPicture *picture;
};

class TfrmLitre : public TVeskWindow {
    Q_OBJECT
public:
    explicit TfrmLitre(const QWidget *owner, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *e) override;
};

class TfrmRoad : public TVeskWindow {
    Q_OBJECT
public:
    explicit TfrmRoad(const QWidget *owner, QWidget *parent = nullptr);
    QTreeWidget *List() const { return listView; }

protected:
    void showEvent(QShowEvent *e) override;

private:
    QTreeWidget *listView;
};

void ShowFigure(QWidget *owner, int kind);
void ShowLitre(QWidget *owner);
void ShowRoadSlopes(QWidget *owner);

} // namespace kovr
