#pragma once
// The sources the unit tables draw on, as links to their pages.

#include "kit/veskwindow.h"

namespace kovr {

class TVeskLabel;

class TfrmInfo : public TVeskWindow {
    Q_OBJECT
public:
    explicit TfrmInfo(const QWidget *owner, QWidget *parent = nullptr);
    // The address a link's tag stands for; empty for no link.
    static QString AddressOf(int tag);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void LabelClick(int tag);
    TVeskLabel *lblForAll = nullptr;
    QWidget *bevel = nullptr;
};

void ShowInformationSources(QWidget *owner);

} // namespace kovr
