#pragma once
// The numbers 0 to 15 in the decimal, binary, octal and hexadecimal systems.

#include "kit/veskwindow.h"

class QLabel;

namespace kovr {

class TfrmComputer : public TVeskWindow {
    Q_OBJECT
public:
    explicit TfrmComputer(const QWidget *owner, QWidget *parent = nullptr);
    // The four cells of row n, as shown.
    QStringList RowTexts(int n) const;

protected:
    void showEvent(QShowEvent *e) override;

private:
    QLabel *cells[16][4] = {};
    QLabel *titles[4] = {};
};

void ShowNumberSystems(QWidget *owner);

} // namespace kovr
