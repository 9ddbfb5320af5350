#pragma once
// The legend of the group pictures: the 25 groups of measures, each with
// its picture, opening on the Russian system.

#include "kit/veskwindow.h"

class QListWidget;

namespace kovr {

class TfrmNote : public TVeskWindow {
    Q_OBJECT
public:
    TfrmNote(const QWidget *owner, bool striped, QWidget *parent = nullptr);
    QListWidget *List() const { return listView; }

protected:
    void showEvent(QShowEvent *e) override;

private:
    QListWidget *listView;
};

void ShowNotationLegend(QWidget *owner, bool striped);

} // namespace kovr
