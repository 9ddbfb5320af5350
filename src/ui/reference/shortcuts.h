#pragma once
// The main window's keyboard shortcuts and what each does.

#include "kit/veskwindow.h"

class QTreeWidget;

namespace kovr {

class TfrmKBD : public TVeskWindow {
    Q_OBJECT
public:
    TfrmKBD(const QWidget *owner, bool striped, QWidget *parent = nullptr);
    QTreeWidget *List() const { return listView; }
    QFont KeyFont() const;

protected:
    void showEvent(QShowEvent *e) override;

private:
    QTreeWidget *listView;
};

void ShowShortcuts(QWidget *owner, bool striped);

} // namespace kovr
